#pragma once
// Damped followers: the owner sets a target and calls Update once per frame; the value eases toward it
// on game time.
#include <glm/vec3.hpp>

class SmoothDampFloat {
  public:
    SmoothDampFloat(float value, float smoothTime);

    // One critically damped step with this frame's game-time delta. A step that gives no number keeps the
    // old value (the velocity keeps what the step wrote).
    void Update();

    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float smoothTime) { smoothTime_ = smoothTime; }
    float Target() const { return target_; }
    void SetTarget(float target) { target_ = target; }
    float Value() const { return value_; }
    // Jumps without touching the velocity.
    void SetValue(float value) { value_ = value; }
    float ValueSpeed() const { return valueSpeed_; }

  private:
    float smoothTime_;
    float target_;
    float value_;
    float valueSpeed_ = 0.0f;
};

class SmoothDampVector3 {
  public:
    SmoothDampVector3(const glm::vec3& value, float smoothTime);

    // The float step on x, then y, then z, each with its own velocity component; an axis whose step gives
    // no number keeps its old value.
    void Update();

    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float smoothTime) { smoothTime_ = smoothTime; }
    const glm::vec3& Target() const { return target_; }
    void SetTarget(const glm::vec3& target) { target_ = target; }
    const glm::vec3& Value() const { return value_; }
    void SetValue(const glm::vec3& value) { value_ = value; }
    const glm::vec3& Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& velocity) { velocity_ = velocity; }

  private:
    float smoothTime_;
    glm::vec3 target_;
    glm::vec3 value_;
    glm::vec3 velocity_{0.0f};
};
