#pragma once
// Base of the runner states (on foot, jetpack flight, spring-shoe bounce). The run controller makes a
// state current with Game::ChangeState, which makes the state's Begin routine its current routine.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/runner/base_player.h"

// clang-format off
#define ZARVO_SWIPEDIR(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(None, 4)
// clang-format on
ENGINE_ENUM(SwipeDir, ZARVO_SWIPEDIR);

class CharacterState : public engine::Behaviour {
  public:
    // The state's routine, stepped once per frame by the run controller while it is current.
    virtual engine::Routine Begin();
    virtual void HandleCriticalHit(bool isShake);
    virtual void HandleCriticalHit(BasePlayer::CriticalHitType type);
    virtual void HandleDoubleTap();
    virtual void HandleSwipe(SwipeDir swipeDir);
    virtual bool PauseActiveModifiers() const;
};
