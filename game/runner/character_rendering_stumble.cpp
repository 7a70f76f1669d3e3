// The player's stumbles, hits and falls.
#include "game/runner/character_rendering.h"

void CharacterRendering::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                                   BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                                   BasePlayer::StumbleVerticalHit /*verticalHit*/,
                                   const std::string& /*colliderName*/) {
    // TODO(runner look): the stumble table.
}

void CharacterRendering::OnHitByTrain() {
    // TODO(runner look): the moving-train hit clip and slide.
}

void CharacterRendering::OnFallIntoWater() {
    // TODO(runner look): the fall clip.
}
