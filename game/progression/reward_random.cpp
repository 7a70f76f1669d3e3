/*
 * Picks the generator for reward draws: one static pointer holds the override, and Source falls
 * back to the shared generator while it is null.
 */
#include "game/progression/reward_random.h"

#include "engine/util/random.h"

namespace RewardRandom {
namespace {

engine::IRandomSource*& Slot() {
    static engine::IRandomSource* source = nullptr;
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

}  // namespace RewardRandom
