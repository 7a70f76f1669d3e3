// Stumbles of the player's runner and the zone sets the collision rules fill.
#include "engine/core/routine.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/following_guard.h"

void Character::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                              const std::string& colliderName) {
    if (const Game* runGame = game.get())
        if (runGame->IsInRaceGame() || runGame->IsInFlypackMode() || runGame->IsInSpringJumpMode()) return;
    // Raised before the stumble starts, so a listener tells a first stumble from one while stumbling.
    NotifyOnStumble(type, horizontal, vertical, colliderName);
    StartStumble();
}

void Character::StartStumble() {
    isStumbling = true;
    FollowingGuard* chaser = guard.get();
    if (!chaser) {
        LogMissingOnce(Missing::Chaser, "Character: no FollowingGuard in the scene");
        // The decay must outlive the runner's own routine stops; the run controller keeps it instead.
        if (Game* runGame = game.get()) runGame->StartCoroutine(StumbleDecay());
        return;
    }
    if (!OnTutorialTrack()) chaser->CatchUp();
    // On the chaser, so stopping the runner's routines (lane changes, bounces) leaves it running.
    chaser->StartCoroutine(StumbleDecay());
}

void Character::StopStumble() {
    if (FollowingGuard* chaser = guard.get()) chaser->ResetCatchUp();
    isStumbling = false;
}

engine::Routine Character::StumbleDecay() {
    const engine::Ref<Character> self(this);
    co_await engine::WaitForSeconds(stumbleDecayTime);
    if (Character* runner = self.get()) runner->StopStumble();
}

void Character::ForceLeaveCavelane() {
    cavelaneColliders.clear();
    isInsideCavelane = false;
}

void Character::ResetOneway() {
    onewayColliders.clear();
    isInOneway = false;
}
