#pragma once
// Internal: the conversions of engine/core/transform.h between the game's Euler angles and
// quaternions, giving the same bits, without the sines of zero angles and the arcs of angles nobody
// reads. Clips that drive one axis of a bone's angles convert its rotation both ways every frame.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::detail {

// EulerToQuaternion(degrees).
glm::quat RotationOfAngles(const glm::vec3& degrees);

// Sets the axes of `degrees` whose bits `axes` holds (1 for x, 2 for y, 4 for z) to those of
// QuaternionToEuler(q); leaves the others.
void AnglesOfRotation(const glm::quat& q, std::uint32_t axes, glm::vec3& degrees);

}  // namespace engine::detail
