#pragma once
// Keeps a particle object at its target's height and distance along the track, easing its sideways
// position toward the target's.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class ParticleFollow : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::Transform> Target;
    float TweenTime = 0.0f;  // smoothing time of the sideways position

    // Run-time: the sideways smoothing velocity.
    float velocity = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
