#include "engine/anim/euler_angles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::detail {
namespace {

// glm::angleAxis, whose sine and cosine of a zero angle are the angle and 1.
glm::quat AxisTurn(float angle, const glm::vec3& axis) {
    const float half = angle * 0.5f;
    float s = half;
    float c = 1.0f;
    if (half != 0.0f) {
        s = std::sin(half);
        c = std::cos(half);
    }
    return glm::quat(c, axis * s);
}

// atan2 of a zero over a positive number is that zero.
float Atan2(float y, float x) {
    return y == 0.0f && x > 0.0f ? y : std::atan2(y, x);
}

// Degrees in [0, 360); fmod leaves anything smaller than 360 as it is.
float Wrapped(float radians) {
    float deg = glm::degrees(radians);
    if (!(std::abs(deg) < 360.0f)) deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg;
}

}  // namespace

glm::quat RotationOfAngles(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return AxisTurn(r.y, glm::vec3(0, 1, 0)) * AxisTurn(r.x, glm::vec3(1, 0, 0)) *
           AxisTurn(r.z, glm::vec3(0, 0, 1));
}

void AnglesOfRotation(const glm::quat& qIn, std::uint32_t axes, glm::vec3& degrees) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const bool level = std::abs(sx) < 0.9999f;
    if (axes & 1u) degrees.x = Wrapped(std::asin(sx));
    if (axes & 2u) degrees.y = Wrapped(level ? Atan2(m[2][0], m[2][2]) : Atan2(-m[0][2], m[0][0]));
    if (axes & 4u) degrees.z = Wrapped(level ? Atan2(m[0][1], m[1][1]) : 0.0f);
}

}  // namespace engine::detail
