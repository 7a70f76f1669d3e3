#pragma once
// Base of the mode managers (endless and race): what differs between them at a run's start, its intro and
// the menu staging.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/run/game_neighbours.h"

namespace engine {
class Animation;
}

class Character;
class CharacterCamera;
class FollowingGuard;
class Game;
class Track;

class BaseGameManager : public engine::Behaviour {
  public:
    engine::Ref<Character> character;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<FollowingGuard> enemies;
    engine::Ref<Game> game;
    engine::Ref<Track> track;
    float fixedStartTime = 0.0f;  // fixed-step time at which a race started

    // Fills the references above.
    void Awake() override;
    virtual engine::Routine TopMenu();
    virtual void StartNewGame();
    virtual engine::Routine DelayGameOverScreen();
    virtual engine::Routine Intro();
    virtual void HandleCriticalHit();
    virtual bool IsDead() const;

    // The race clock: fixed-step time since fixedStartTime.
    float GetFixedDuration() const;

  protected:
    // Fills the references that are still empty: a neighbour that wakes after this manager is found on
    // first use.
    void FindMissingNeighbours();

    GameNeighbours neighbours_;
};
