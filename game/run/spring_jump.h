#pragma once
// The spring-shoes bounce state of the runner. Declared with what the run controller and the pickups ask
// of it; until the bounce is built, Begin hands back to Running at once.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/progression/prop_type.h"
#include "game/run/character_state.h"

class SpringJumpCoinsManager;

class SpringJump : public CharacterState {
  public:
    // The scene's spring-jump state, found by type on first use and cached; null while there is none.
    static SpringJump* Instance();

    // Set by the run controller before each bounce.
    PropType powerType = PropType::springJump;
    bool willShowPickup = false;  // the mystery box at the top of the bounce

    bool isActive = false;
    engine::Ref<SpringJumpCoinsManager> coinsManager;

    engine::Event<> OnStart;
    engine::Event<> OnHangtime;
    engine::Event<> OnStop;

    void Awake() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    virtual void Stop();
};
