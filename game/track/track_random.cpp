/*
 * Keeps one process-wide slot, built on first use, that both reading and replacing the source go
 * through.
 */
#include "game/track/track_random.h"

#include "game/common/random_source_slot.h"

namespace TrackRandom {
namespace {

RandomSourceSlot& Slot() {
    static RandomSourceSlot slot;
    return slot;
}

}  // namespace

engine::IRandomSource& Source() {
    return Slot().Source();
}

void SetSource(engine::IRandomSource* source) {
    Slot().Set(source);
}

}  // namespace TrackRandom
