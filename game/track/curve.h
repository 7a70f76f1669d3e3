#pragma once
// A small 3D path over a parameter t: one keyframe curve per axis, each held at its first and last key's
// value outside its keys. The runner shapes its camera offsets on tunnels and stairs with it.
#include <limits>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"

class Curve {
  public:
    engine::AnimationCurve curveX;
    engine::AnimationCurve curveY;
    engine::AnimationCurve curveZ;
    // The smallest and largest t of any key.
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();

    Curve();

    // A key on each axis with automatic tangents.
    void AddKey(float t, const glm::vec3& value);
    void AddKey(float t, const glm::vec3& value, const glm::vec3& inTangent, const glm::vec3& outTangent);
    // Zero while the curve is empty.
    glm::vec3 Evaluate(float t) const;
    // On each axis, both slopes of key `index` become their mean, blended toward the automatic slope by
    // `weight` (0 keeps the mean, 1 gives the automatic slope).
    void SmoothTangents(int index, float weight);

  private:
    void Widen(float t);
};
