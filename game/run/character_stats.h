#pragma once
// Counts the player runner's events into the run's statistics.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/runner/character.h"

class GameStats;

class CharacterStats : public engine::Behaviour {
  public:
    // Subscribes to the runner's events (never removed: both live as long as the scene).
    void Start() override;

    void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
    void OnJump();
    void OnRoll();
    void OnPassedObstacle(Character::ObstacleType type);
    void OnJumpOverTrain();
    void OnCriticalHit(BasePlayer::CriticalHitType type);
    void OnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                   BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);

  private:
    engine::Ref<Character> character_;
};
