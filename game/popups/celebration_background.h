#pragma once
// The celebration's turning striped backdrop with its decorative copies and their particles.
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class CelebrationBackground : public engine::Behaviour {
  public:
    static constexpr float kTurnDegreesPerSecond = 45.0f;

    engine::Ref<engine::GameObject> backgroundRoot;
    engine::Ref<engine::GameObject> celebrationCloner;
    engine::AnimationCurve _celebrationAnimationCurve;
    bool shouldRotate = false;

    void Show(const glm::quat& rotation, bool shouldAnimateStripes, bool shouldRotateBackground);
    void Hide();
    bool visible() const;
    // Puts the stripes' node below the stage, or above it turned half a turn so they run the other way.
    void InvertParticlesDirection(bool invert);
    // The playback speed of every active emitter under the backdrop.
    void SetParticleAnimationSpeed(float speed);
    float GetCelebrationAnimationCurveValue(float pos) const;

    void Update() override;
};
