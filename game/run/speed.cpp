#include "game/run/speed.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/track/track.h"

namespace {

bool InRace() {
    const Game* game = Game::Instance();
    return game && game->IsInRaceGame();
}

bool ClockFrozen() {
    if (SaveMeManager::IS_PURCHASE_RUNNING_INGAME) return true;
    const Track* track = Track::Instance();
    return track && track->IsRunningOnTutorialTrack();
}

float CameraAspect(const engine::Camera& camera) {
    const float aspect = camera.aspect();
    return aspect > 0.0f ? aspect : 1.0f;
}

float RunningFieldOfView() {
    const Running* running = Running::Instance();
    return running ? running->cameraFOV : 60.0f;
}

float Acceleration(const SpeedManager::SpeedInfo& profile) {
    return (profile.max - profile.min) / profile.rampUpDuration;
}

}  // namespace

ENGINE_FIELDS(Speed, highSpeedFOV, transition);

void Speed::Awake() {
    manager.Reset(SpeedManager::Instance());
    _speed = SpeedManager::SpeedInfo{};
    if (const SpeedManager* profiles = manager.get()) {
        _speed = profiles->normalSpeed;
    } else {
        engine::Log::Warning("Speed: no SpeedManager in the scene; the built-in speed profile is used");
    }
    dirction = true;
    currentLevelSpeed = currentSpeed = SetSpeed(0.0f, dirction);
}

const SpeedManager::SpeedInfo* Speed::Profile(ProfileKind kind) const {
    const SpeedManager* profiles = manager.get();
    if (!profiles) return nullptr;
    switch (kind) {
        case ProfileKind::normal:
            return &profiles->normalSpeed;
        case ProfileKind::race:
            return &profiles->raceSpeed;
        case ProfileKind::sprint:
            return &profiles->sprintSpeed;
        case ProfileKind::high:
            return &profiles->highSpeed;
        case ProfileKind::low:
            return &profiles->lowSpeed;
    }
    return nullptr;
}

void Speed::TakeProfile(ProfileKind kind) {
    if (const SpeedManager::SpeedInfo* profile = Profile(kind)) _speed = *profile;
}

void Speed::EnterByContinuity(ProfileKind kind) {
    TakeProfile(kind);
    const float span = _speed.max - _speed.min;
    // A flat profile has no ramp position to match: it is entered now.
    const float position = span != 0.0f ? (currentLevelSpeed - _speed.min) / span : 0.0f;
    internalStartTime = engine::Time::fixedTime() - _speed.rampUpDuration * position;
}

void Speed::Intro() {
    if (InRace()) {
        TakeProfile(ProfileKind::race);
        internalStartTime = engine::Time::fixedTime() - _speed.rampUpDuration;
    } else {
        TakeProfile(ProfileKind::normal);
        internalStartTime = engine::Time::time();
    }
    dirction = true;
    currentLevelSpeed = currentSpeed = SetSpeed(0.0f, dirction);
    OnSpeedChanged.Invoke(currentSpeed);
}

void Speed::FollowRamp(float now, float frameTime) {
    if (ClockFrozen()) {
        internalStartTime += frameTime;
        return;
    }
    currentLevelSpeed = SetSpeed(now - internalStartTime, dirction);
}

void Speed::OnUpdate() {
    FollowRamp(engine::Time::time(), engine::Time::deltaTime());
}

void Speed::OnFixedUpdate() {
    FollowRamp(engine::Time::fixedTime(), engine::Time::fixedDeltaTime());
}

void Speed::SetCurrentSpeedToLevelSpeed() {
    if (InRace()) currentSpeed = currentLevelSpeed;
}

void Speed::ActivateHalo() {
    TakeProfile(ProfileKind::race);
    internalStartTime = engine::Time::fixedTime();
}

void Speed::DeactivateHalo() {}

void Speed::ActivateHighSpeedInfo(bool /*ishaloing*/) {
    EnterByContinuity(ProfileKind::high);
}

void Speed::DeactivateHighSpeedInfo(std::function<void()> EndCallback) {
    StartCoroutine(DeactivateHighSpeedRoutine(std::move(EndCallback)));
}

void Speed::ActivateSprintSpeed() {
    TakeProfile(ProfileKind::sprint);
    if (currentLevelSpeed < _speed.min) {
        currentLevelSpeed = _speed.min;
        internalStartTime = engine::Time::fixedTime();
    } else {
        EnterByContinuity(ProfileKind::sprint);
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        StartCoroutine(resetFov(camera->fieldOfView(),
                                (RunningFieldOfView() + highSpeedFOV) / CameraAspect(*camera), 0));
    }
}

void Speed::DeactivateSprintSpeed(std::function<void()> EndCallback) {
    StartCoroutine(DeactivateSprintSpeedRoutine(std::move(EndCallback)));
}

void Speed::ActivateLowSpeedInfo() {
    EnterByContinuity(ProfileKind::low);
}

void Speed::DeactivateLowSpeedInfo() {
    EnterByContinuity(ProfileKind::race);
}

float Speed::SetSpeed(float t, bool rampDirection) const {
    const SpeedManager* ramp = manager.get();
    return ramp ? ramp->SetSpeed(t, _speed, rampDirection) : _speed.min;
}

void Speed::ChangeCurrentSpeed(float timeOffset) {
    internalStartTime -= timeOffset;
}

void Speed::ResetCurrentLevelSpeed() {
    internalStartTime = engine::Time::time();
}

bool Speed::EaseBackOrSettle(std::function<void()>& EndCallback) {
    // An ease whose length is not a positive number would never reach the race speed: take it at once.
    if (std::isfinite(_speed.rampUpDuration) && _speed.rampUpDuration > 0.0f) return false;
    TakeProfile(ProfileKind::race);
    internalStartTime = engine::Time::fixedTime() - _speed.rampUpDuration;
    currentLevelSpeed = _speed.max;
    if (EndCallback) EndCallback();
    return true;
}

engine::Routine Speed::DeactivateHighSpeedRoutine(std::function<void()> EndCallback) {
    const SpeedManager::SpeedInfo* race = Profile(ProfileKind::race);
    const SpeedManager::SpeedInfo raceSpeed = race ? *race : SpeedManager::SpeedInfo{};
    _speed.min = currentLevelSpeed;
    _speed.max = raceSpeed.max;
    _speed.rampUpDuration =
        std::fabs(_speed.max - _speed.min) / Acceleration(raceSpeed) * 0.5f * 150.0f / _speed.min;
    internalStartTime = engine::Time::fixedTime();
    if (EaseBackOrSettle(EndCallback)) co_return;
    while (currentLevelSpeed > raceSpeed.max) co_await engine::NextFrame();
    if (EndCallback) EndCallback();
}

engine::Routine Speed::DeactivateSprintSpeedRoutine(std::function<void()> EndCallback) {
    const SpeedManager::SpeedInfo* race = Profile(ProfileKind::race);
    const SpeedManager::SpeedInfo* sprint = Profile(ProfileKind::sprint);
    const SpeedManager::SpeedInfo raceSpeed = race ? *race : SpeedManager::SpeedInfo{};
    _speed.max = raceSpeed.max;
    _speed.min = sprint ? sprint->max : SpeedManager::SpeedInfo{}.max;
    _speed.rampUpDuration = std::fabs(_speed.max - _speed.min) / Acceleration(raceSpeed) * 0.1f;
    internalStartTime = engine::Time::fixedTime();
    if (engine::Camera* camera = engine::Camera::main()) {
        StartCoroutine(resetFov(camera->fieldOfView(), RunningFieldOfView() / CameraAspect(*camera), 0));
    }
    if (EaseBackOrSettle(EndCallback)) co_return;
    while (currentLevelSpeed > _speed.max) co_await engine::NextFrame();
    if (EndCallback) EndCallback();
}

engine::Routine Speed::resetFov(float start, float end, float /*transitionTime*/) {
    float factor = 0.0f;
    while (true) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) co_return;
        if (factor >= 1.0f) {
            camera->SetFieldOfView(end);
            co_return;
        }
        factor += engine::Time::deltaTime();
        camera->SetFieldOfView(start + (end - start) * std::min(factor, 1.0f));
        co_await engine::NextFrame();
    }
}
