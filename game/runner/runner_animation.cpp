/*
 * Sets the speed of the clip that raised an event, for one event only, guarded by a flag that all
 * instances share.
 */
#include "game/runner/runner_animation.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/singletons.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"

ENGINE_FIELDS(RunnerAnimation, AnimationSpeedUpFactor);

namespace {
bool& AddedListeners() {
    static bool added = false;
    // Registered once, on the first call; the hook lets a singletons reset re-arm the flag.
    static const int resetHook = engine::Singletons::Register([] { added = false; });
    (void)resetHook;
    return added;
}
}  // namespace

bool RunnerAnimation::addedListeners() {
    return AddedListeners();
}

void RunnerAnimation::SetAnimationSpeedEvent(const engine::AnimationEvent& event) {
    bool& added = AddedListeners();
    if (added) return;
    added = true;
    engine::Animation* clips = GetComponent<engine::Animation>();
    engine::AnimationState* state = clips ? clips->GetState(event.stateName) : nullptr;
    const Game* game = neighbours_.Need(Game::Instance(), "Game", this);
    if (!state || !game) return;
    // Only the part above 1 is scaled: a game speed of 1.4 with factor 0.5 gives 0.4 * 0.5 + 1 =
    // 1.2.
    state->SetSpeed((game->NormalizedGameSpeed() - 1.0f) * AnimationSpeedUpFactor + 1.0f);
}
