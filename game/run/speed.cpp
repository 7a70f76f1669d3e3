#include "game/run/speed.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(Speed, highSpeedFOV, transition);

void Speed::Awake() {
    // TODO(run): manager, profile from normalSpeed, direction forward, speeds at the ramp's start.
}

void Speed::Intro() {
    // TODO(run): race or endless profile, internalStartTime, speeds at t 0, OnSpeedChanged.
}

void Speed::OnUpdate() {
    // TODO(run): hold under the purchase flag or on the tutorial track, else the ramp at game time.
}

void Speed::OnFixedUpdate() {
    // TODO(run): OnUpdate on the fixed-step clock.
}

void Speed::SetCurrentSpeedToLevelSpeed() {
    // TODO(run): in a race only, currentSpeed = currentLevelSpeed.
}

void Speed::ActivateHalo() {
    // TODO(run): race profile, ramp restarted on the fixed clock.
}

void Speed::DeactivateHalo() {}

void Speed::ActivateHighSpeedInfo(bool /*ishaloing*/) {
    // TODO(run): high profile by the continuity rule.
}

void Speed::DeactivateHighSpeedInfo(std::function<void()> EndCallback) {
    StartCoroutine(DeactivateHighSpeedRoutine(std::move(EndCallback)));
}

void Speed::ActivateSprintSpeed() {
    // TODO(run): sprint profile (entered at its min or by continuity), then the wider field of view.
}

void Speed::DeactivateSprintSpeed(std::function<void()> EndCallback) {
    StartCoroutine(DeactivateSprintSpeedRoutine(std::move(EndCallback)));
}

void Speed::ActivateLowSpeedInfo() {
    // TODO(run): low profile by the continuity rule.
}

void Speed::DeactivateLowSpeedInfo() {
    // TODO(run): race profile by the continuity rule.
}

float Speed::SetSpeed(float t, bool rampDirection) const {
    const SpeedManager* ramp = manager.get();
    return ramp ? ramp->SetSpeed(t, _speed, rampDirection) : _speed.min;
}

void Speed::ChangeCurrentSpeed(float timeOffset) {
    internalStartTime -= timeOffset;
}

void Speed::ResetCurrentLevelSpeed() {
    // TODO(run): internalStartTime = now.
}

engine::Routine Speed::DeactivateHighSpeedRoutine(std::function<void()> EndCallback) {
    // TODO(run): ease from the level speed back to raceSpeed.max, then the callback.
    if (EndCallback) EndCallback();
    co_return;
}

engine::Routine Speed::DeactivateSprintSpeedRoutine(std::function<void()> EndCallback) {
    // TODO(run): ease from sprintSpeed.max back to raceSpeed.max with the field of view, then the callback.
    if (EndCallback) EndCallback();
    co_return;
}

engine::Routine Speed::resetFov(float /*start*/, float /*end*/, float /*transitionTime*/) {
    // TODO(run): lerp the camera's field of view over one second of game time.
    co_return;
}
