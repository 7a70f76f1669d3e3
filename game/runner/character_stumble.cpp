// Stumbles of the player's runner and the zone sets the collision rules fill.
#include "game/runner/character.h"

void Character::HandleStumble(StumbleType /*type*/, StumbleHorizontalHit /*horizontal*/,
                              StumbleVerticalHit /*vertical*/, const std::string& /*colliderName*/) {
    // TODO(run): ignored in a race, flight or bounce; else OnStumble, then StartStumble.
}

void Character::StartStumble() {
    // TODO(run): isStumbling, chaser CatchUp off the tutorial, StumbleDecay on the chaser.
}

void Character::StopStumble() {
    // TODO(run): chaser ResetCatchUp, clear isStumbling.
}

engine::Routine Character::StumbleDecay() {
    // TODO(run): wait stumbleDecayTime of game time, then StopStumble.
    co_return;
}

void Character::ForceLeaveCavelane() {
    // TODO(run): empty the covered-section set and clear isInsideCavelane.
}

void Character::ResetOneway() {
    // TODO(run): empty the one-way set and clear isInOneway.
}
