#pragma once
// The revive sequence that puts the runner back on the track after a paid continue. Declared with what
// the run and the runner's look use; the sequence itself comes with the death path.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

class Revive : public engine::Behaviour {
  public:
    // The scene's revive sequence, found by type on first use and cached; null while there is none.
    static Revive* Instance();

    float WaitForParticlesDelay = 0.144f;
    float RemoveObstaclesDistance = 250.0f;

    // Raised just before the runner is put back.
    engine::Event<> OnRevive;
    engine::Event<> OnSwitchToRunning;

    virtual engine::Routine ReviveNow();
    virtual void SendRevive();
    // Gives up the open continue offer (see SaveMeManager::ResolveOffer).
    virtual void SendSkipRevive();
    // Starts the run controller's skipped continue on this component.
    virtual void StartSkip();
};
