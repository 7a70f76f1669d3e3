#pragma once
// Internal: the conversions of engine/core/transform.h between the game's Euler angles and
// quaternions, giving the same bits, without the sines of zero angles and the arcs of angles nobody
// reads. Clips that drive one axis of a bone's angles convert its rotation both ways every frame.
#include <cstdint>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::detail {

// EulerToQuaternion(degrees).
glm::quat RotationOfAngles(const glm::vec3& degrees);

// Sets the axes of `degrees` whose bits `axes` holds (1 for x, 2 for y, 4 for z) to those of
// QuaternionToEuler(q); leaves the others.
void AnglesOfRotation(const glm::quat& q, std::uint32_t axes, glm::vec3& degrees);

// The last conversion each way for one bone, given again while its input repeats bit for bit (a clip
// holding its axes still over a bone at rest): both conversions are pure functions of those bits.
class EulerMemo {
  public:
    glm::quat Rotation(const glm::vec3& degrees) {
        if (!rotationKnown_ || !SameBits(degrees, anglesIn_)) {
            anglesIn_ = degrees;
            rotationOut_ = RotationOfAngles(degrees);
            rotationKnown_ = true;
        }
        return rotationOut_;
    }
    // AnglesOfRotation(q, axes, degrees).
    void Angles(const glm::quat& q, std::uint32_t axes, glm::vec3& degrees) {
        if (anglesKnown_ == 0 || !SameBits(q, rotationIn_)) {
            rotationIn_ = q;
            anglesKnown_ = 0;
        }
        if (const std::uint32_t missing = axes & ~anglesKnown_) {
            AnglesOfRotation(q, missing, anglesOut_);
            anglesKnown_ |= missing;
        }
        for (int a = 0; a < 3; ++a)
            if ((axes >> a) & 1u) degrees[a] = anglesOut_[a];
    }

  private:
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    glm::vec3 anglesIn_{0.0f};
    glm::quat rotationOut_{1.0f, 0.0f, 0.0f, 0.0f};
    bool rotationKnown_ = false;
    glm::quat rotationIn_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 anglesOut_{0.0f};
    std::uint32_t anglesKnown_ = 0;  // the axes of anglesOut_ worked out from rotationIn_
};

}  // namespace engine::detail
