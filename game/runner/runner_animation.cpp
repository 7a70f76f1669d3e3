#include "game/runner/runner_animation.h"

#include "engine/core/singletons.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(RunnerAnimation, AnimationSpeedUpFactor);

namespace {
bool& AddedListeners() {
    static bool added = false;
    static const int resetHook = engine::Singletons::Register([] { added = false; });
    (void)resetHook;
    return added;
}
}  // namespace

bool RunnerAnimation::addedListeners() {
    return AddedListeners();
}

void RunnerAnimation::SetAnimationSpeedEvent(const engine::AnimationEvent& /*event*/) {
    // TODO(runner look): once per process, the raising clip's speed from the game speed.
    (void)AddedListeners();
}
