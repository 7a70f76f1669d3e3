#include "game/run/character_stats.h"

#include "engine/scene/fields.h"
#include "game/run/game_stats.h"

ENGINE_FIELDS(CharacterStats);

void CharacterStats::Start() {
    // TODO(run): take the runner and subscribe the handlers below to its events.
}

void CharacterStats::OnChangeTrack(BasePlayer::OnChangeTrackDirection /*direction*/) {
    ++GameStats::Instance().trackChanges;
}

void CharacterStats::OnJump() {
    // TODO(run): jumps + 1.
}

void CharacterStats::OnRoll() {
    // TODO(run): rolls + 1, then the roll counter of the runner's lane.
}

void CharacterStats::OnPassedObstacle(Character::ObstacleType /*type*/) {
    // TODO(run): the barrier and train counters by obstacle type.
}

void CharacterStats::OnJumpOverTrain() {
    // TODO(run): jumpsOverTrains + 1.
}

void CharacterStats::OnCriticalHit(BasePlayer::CriticalHitType /*type*/) {
    // TODO(run): hit counters by type, and trainHit or barrierHit by the runner's lastHitTag on HitObstacle.
}

void CharacterStats::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                               BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                               BasePlayer::StumbleVerticalHit /*verticalHit*/,
                               const std::string& /*colliderName*/) {
    // TODO(run): the bump report chosen by collider name.
}
