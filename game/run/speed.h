#pragma once
// A runner's speed: its level speed follows the ramp of its current profile from the run's start; the
// race strips, the halo and the energy sprint switch profiles.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/run/speed_manager.h"

class Speed : public engine::Behaviour {
  public:
    // Designer fields.
    float highSpeedFOV = 0.0f;  // field-of-view widening of the race sprint, degrees
    float transition = 0.0f;

    // Run-time state.
    float internalStartTime = 0.0f;  // the ramp is measured from here
    engine::Ref<SpeedManager> manager;
    float currentLevelSpeed = 110.0f;
    float currentSpeed = 110.0f;
    bool dirction = true;  // the ramp runs from min to max

    // Raised by Intro with the starting speed.
    engine::Event<float> OnSpeedChanged;

    const SpeedManager::SpeedInfo& speed() const { return _speed; }
    void SetSpeedInfo(const SpeedManager::SpeedInfo& info) { _speed = info; }

    void Awake() override;
    // Chooses the endless or race profile and restarts the ramp; called by the runner's Restart.
    virtual void Intro();
    // The level speed follows the ramp; held while a purchase is open or on the tutorial track.
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    // In a race only: the runner moves at its level speed.
    virtual void SetCurrentSpeedToLevelSpeed();
    virtual void ActivateHalo();
    virtual void DeactivateHalo();
    virtual void ActivateHighSpeedInfo(bool ishaloing);
    virtual void DeactivateHighSpeedInfo(std::function<void()> EndCallback);
    virtual void ActivateSprintSpeed();
    virtual void DeactivateSprintSpeed(std::function<void()> EndCallback);
    virtual void ActivateLowSpeedInfo();
    virtual void DeactivateLowSpeedInfo();
    float SetSpeed(float t, bool rampDirection) const;
    void ChangeCurrentSpeed(float timeOffset);
    void ResetCurrentLevelSpeed();

  protected:
    SpeedManager::SpeedInfo _speed;

  private:
    engine::Routine DeactivateHighSpeedRoutine(std::function<void()> EndCallback);
    engine::Routine DeactivateSprintSpeedRoutine(std::function<void()> EndCallback);
    // Eases the field of view from `start` to `end` over one second of game time.
    engine::Routine resetFov(float start, float end, float transitionTime);
};
