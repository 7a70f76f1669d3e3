#pragma once
// The jetpack flight and head-start state of the runner. Declared with what the run controller and the
// track ask of it; until the flight is built, Begin hands back to Running at once.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/progression/prop_type.h"
#include "game/run/character_state.h"

class InAirCoinsManager;

class Flypack : public CharacterState {
  public:
    // The scene's flight state, found by type on first use and cached; null while there is none.
    static Flypack* Instance();

    // Designer fields.
    float speedup = 2.0f;     // flight speed as a multiple of the level speed
    float flyHeight = 95.0f;  // cruising height above the track
    float coinOffset = 200.0f;
    float flyAheadDuration = 1.5f;
    float stopBeforeLandingChunkDistance = 50.0f;
    // The distance over which the flying runner changes lane.
    float characterChangeTrackLength = 60.0f;
    float megaHeadstartFOV = 10.0f;
    float trasitionTime = 1.0f;

    // Set by the run controller before each flight.
    bool headStart = false;
    PropType powerType = PropType::flypack;

    // Run-time state.
    bool isActive = false;  // from take-off to landing
    bool activateTurboHeadstart = false;
    bool deactivateTurboHeadstart = false;
    engine::Ref<InAirCoinsManager> coinsManager;

    engine::Event<bool> OnStart;
    // Raised when a flight ends.
    engine::Event<> OnStop;
    engine::Event<> OnFlyAheadStart;
    engine::Event<float> OnFlyAheadUpdate;
    engine::Event<> OnActivateTurboHeadstart;
    engine::Event<> OnDeactivateTurboHeadstart;
    engine::Event<> OnHidTurboHeadstartButtons;

    void Awake() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    // Called for every laid jetpack chunk with its start z: a head start places its pickups just before it.
    virtual void PlacePickups(float z);
    void ResetPickups();
};
