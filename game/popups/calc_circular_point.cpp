/*
 * Turns a copy's index into an offset by splitting a full turn into equal angles and laying cosine
 * and sine on the two coordinates across the axis.
 */
#include "game/popups/calc_circular_point.h"

#include <cmath>
#include <numbers>

CalcCircularPoint::CalcCircularPoint(int copyCount, Axis axis, float radius)
    : _copyCount(copyCount), _radius(radius), _axis(axis) {}

glm::vec3 CalcCircularPoint::CalcCenterOffset(int index) const {
    // Keeps the division below from meeting a zero count.
    if (_copyCount <= 0) return glm::vec3(0);
    // Four copies of radius 1 about Z put index 1 at a quarter turn, near (0, 1, 0).
    const float theta =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(_copyCount);
    const float c = _radius * std::cos(theta);
    const float s = _radius * std::sin(theta);
    switch (_axis) {
        case Axis::Z:
            return {c, s, 0};
        case Axis::Y:
            return {c, 0, s};
        case Axis::X:
            return {0, c, s};
    }
    return glm::vec3(0);
}
