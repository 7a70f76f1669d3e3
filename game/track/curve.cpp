/*
 * Keeps three scalar curves in step: both AddKey forms put a key at the same t on x, y and z, then
 * widen the min to max range. Evaluate reads the three back as one point. SmoothTangents relies on
 * the shared key order, since one index must name the same key on each axis.
 */
#include "game/track/curve.h"

#include <algorithm>

namespace {

void SmoothAxis(engine::AnimationCurve& curve, int index, float weight) {
    if (index < 0 || index >= curve.length()) return;
    engine::AnimationCurve automatic = curve;
    // Smoothing a copy leaves the key's own slopes intact for the mean. Slopes 1 and 3, an
    // automatic slope of 4 and weight 0.5 give a mean of 2 and a final slope of 3.
    automatic.SmoothTangents(index);
    engine::Keyframe key = curve[index];
    const float mean = 0.5f * (key.inTangent + key.outTangent);
    const float slope = mean + (automatic[index].inTangent - mean) * weight;
    key.inTangent = slope;
    key.outTangent = slope;
    curve.MoveKey(index, key);
}

}  // namespace

Curve::Curve() {
    for (engine::AnimationCurve* axis : {&curveX, &curveY, &curveZ}) {
        axis->SetPreWrapMode(engine::WrapMode::ClampForever);
        axis->SetPostWrapMode(engine::WrapMode::ClampForever);
    }
}

void Curve::Widen(float t) {
    // The range starts inverted, at plus and minus infinity, so the first key sets both ends.
    min = std::min(min, t);
    max = std::max(max, t);
}

void Curve::AddKey(float t, const glm::vec3& value) {
    curveX.AddKey(t, value.x);
    curveY.AddKey(t, value.y);
    curveZ.AddKey(t, value.z);
    Widen(t);
}

void Curve::AddKey(float t, const glm::vec3& value, const glm::vec3& inTangent, const glm::vec3& outTangent) {
    curveX.AddKey(engine::Keyframe(t, value.x, inTangent.x, outTangent.x));
    curveY.AddKey(engine::Keyframe(t, value.y, inTangent.y, outTangent.y));
    curveZ.AddKey(engine::Keyframe(t, value.z, inTangent.z, outTangent.z));
    Widen(t);
}

glm::vec3 Curve::Evaluate(float t) const {
    return {curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)};
}

void Curve::SmoothTangents(int index, float weight) {
    SmoothAxis(curveX, index, weight);
    SmoothAxis(curveY, index, weight);
    SmoothAxis(curveZ, index, weight);
}
