#pragma once
// The small numeric helpers game code expects, in one namespace. Angles are in degrees.
//
// Axes: x right, y up, z forward. Euler angles apply z first, then x, then y (Euler(x, y, z) equals
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)), the one order the whole game uses.
#include <limits>

#include "engine/util/math_types.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// `t` is clamped to 0..1.
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where `value` lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Nearest integer, halves to the even one; saturates at the int range, NaN gives 0.
int RoundToInt(float value);
// Equal within a relative tolerance of 1e-6 (and a tiny absolute one near zero).
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// `t` wrapped into [0, length]; 0 for a length that is not positive.
float Repeat(float t, float length);
// `t` bouncing between 0 and length.
float PingPong(float t, float length);
// Blend with the weight 3t² − 2t³ of the clamped `t`.
float SmoothStep(float from, float to, float t);
// Shortest signed difference between two angles, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

// Critically damped approach to `target` taking about `smoothTime`, never faster than `maxSpeed`
// (Infinity for no limit); `velocity` carries state between calls. A deltaTime that is not positive
// leaves everything as it is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

// Vectors.
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Distance(const Vector3& a, const Vector3& b);
// Unit vector, or zero for a (nearly) zero vector.
Vector3 Normalize(const Vector3& v);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);

// Rotations.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +z to `forward` and +y as close to `up` as it can; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
// Shortest-path spherical blend; `t` is clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace engine::Mathf
