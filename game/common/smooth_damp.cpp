/*
 * Moves a value toward its target by one damped step per Update, carrying the velocity from step
 * to step. The vector version runs the same step on each axis alone, so a failed step on one does
 * not stop the others.
 */
#include "game/common/smooth_damp.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/util/mathf.h"

namespace {

void StepAxis(float& value, float target, float& velocity, float smoothTime, float deltaTime) {
    const float next =
        engine::Mathf::SmoothDamp(value, target, velocity, smoothTime, engine::Mathf::Infinity, deltaTime);
    // A NaN stored here would feed into the next step.
    if (!std::isnan(next)) value = next;
}

}  // namespace

// The target starts at the value, so there is no distance to cover until SetTarget or SetValue.
SmoothDampFloat::SmoothDampFloat(float value, float smoothTime)
    : smoothTime_(smoothTime), target_(value), value_(value) {}

void SmoothDampFloat::Update() {
    StepAxis(value_, target_, valueSpeed_, smoothTime_, engine::Time::deltaTime());
}

SmoothDampVector3::SmoothDampVector3(const glm::vec3& value, float smoothTime)
    : smoothTime_(smoothTime), target_(value), value_(value) {}

void SmoothDampVector3::Update() {
    const float deltaTime = engine::Time::deltaTime();
    StepAxis(value_.x, target_.x, velocity_.x, smoothTime_, deltaTime);
    StepAxis(value_.y, target_.y, velocity_.y, smoothTime_, deltaTime);
    StepAxis(value_.z, target_.z, velocity_.z, smoothTime_, deltaTime);
}
