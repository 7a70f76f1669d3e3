#include "game/track/track_random.h"

#include "engine/core/singletons.h"
#include "engine/util/random.h"

namespace TrackRandom {
namespace {

engine::IRandomSource*& Slot() {
    static engine::IRandomSource* source = nullptr;
    static const int resetHook = engine::Singletons::Register([] { source = nullptr; });
    (void)resetHook;
    return source;
}

}  // namespace

engine::IRandomSource& Source() {
    engine::IRandomSource* source = Slot();
    return source ? *source : engine::Random::Shared();
}

void SetSource(engine::IRandomSource* source) {
    Slot() = source;
}

}  // namespace TrackRandom
