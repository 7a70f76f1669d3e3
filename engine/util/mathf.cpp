/*
 * Implements scalar easing and angle helpers, vector operations and rotation conversions as
 * functions that keep no state of their own. The angle helpers build on Repeat, which wraps a
 * value, and DeltaAngle, which picks the shorter way round. The rotation functions rely on
 * Normalize returning exactly zero for a tiny vector, and test for that to fall back to a defined
 * rotation. Damped motion keeps its velocity with the caller, who must pass the same variable on
 * each call.
 */
#include "engine/util/mathf.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::Mathf {
namespace {

constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kProjectEpsilon = 1e-12f;

// Degrees into [0, 360).
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360 itself, which must read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Shortest turn from one unit vector to another.
Quaternion FromTo(const Vector3& from, const Vector3& to) {
    const float cosine = glm::dot(from, to);
    // For nearly opposite vectors the cross product vanishes and gives no axis, so make a half
    // turn about a perpendicular one. The y axis serves when `from` lies along x.
    if (cosine < -0.999999f) {
        Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), from);
        return glm::angleAxis(PI, glm::normalize(axis));
    }
    // Normalizing (1 + cosine, cross) halves the angle without trigonometry: a 90 degree turn
    // starts as (1, unit axis) and becomes (cos 45, axis * sin 45).
    return glm::normalize(Quaternion(1.0f + cosine, glm::cross(from, to)));
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    // The ends may be in either order: a = 10, b = 0 and value 2.5 give 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    // A double holds every float and int exactly, so the half test and the limits below are exact:
    // 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    const double v = value;
    const double floor = std::floor(v);
    const double fraction = v - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    // The limits must be tested before the cast, which is undefined for values outside int.
    // Infinities also end here.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool Approximately(float a, float b) {
    // The absolute part keeps the tolerance above zero, so that 0 and 0 pass the strict
    // comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by at most 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down for negatives too, so -30 with length 360 gives 330. The clamp catches
    // rounding past either end.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One period is there and back: t = 5 with length 3 wraps to 5 of 6, and 3 - |5 - 3| gives 1.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
    // the motion blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // The speed limit works by shortening the gap: the spring pulls towards a nearer target, while
    // originalTarget is kept for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Scaling the whole vector keeps its direction, which clamping each component would not. An
    // infinite maxSpeed never enters this branch.
    if (length > maxChange) change = change / length * maxChange;
    const Vector3 target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means that output lies beyond the target, seen from current.
    if (glm::dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        velocity = Vector3(0.0f);
    }
    return output;
}

float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

Vector3 Normalize(const Vector3& v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float lengthSquared = glm::dot(onNormal, onNormal);
    if (lengthSquared < kProjectEpsilon) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / lengthSquared);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero normal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == Vector3(0.0f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3(0, 1, 0)) * AngleAxis(x, Vector3(1, 0, 0)) * AngleAxis(z, Vector3(0, 0, 1));
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEuler(const Quaternion& rotation) {
    // With R = Ry * Rx * Rz (glm's m[column][row]): m[2][1] = -sin x, m[2][0] / m[2][2] give y and
    // m[0][1] / m[1][1] give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element just past 1, where asin would give NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // asin keeps x within 90 degrees of level, so angles may return in another form of the same
    // rotation: (120, 0, 0) comes back as (60, 180, 180).
    return Vector3(WrapDegrees(x * Rad2Deg), WrapDegrees(y * Rad2Deg), WrapDegrees(z * Rad2Deg));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vector3(0.0f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // The order up, then z, makes x point right; swapping them would mirror the axes.
    const Vector3 x = Normalize(glm::cross(up, z));
    if (x == Vector3(0.0f)) {
        // `up` is parallel to forward: take the shortest turn from +z.
        return FromTo(Vector3(0.0f, 0.0f, 1.0f), z);
    }
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The upper
    // bound keeps acos from giving NaN.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Near 1, acos magnifies rounding noise, so angles below about 0.16 degrees read as 0.
    return dot > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(dot) * Rad2Deg;
}

}  // namespace engine::Mathf
