#pragma once
// World-space collision shapes and the exact tests between them: the narrow phase of the physics layer.
// Everything moves by translation only, so a capsule (a sphere is a capsule of zero length) and an
// oriented box cover the track.
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/aabb.h"

namespace engine::geometry {

struct Capsule {
    glm::vec3 a{0.0f};  // centres of the two end spheres; equal for a sphere
    glm::vec3 b{0.0f};
    float radius = 0;
};

struct Box {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // columns: the box's unit x, y and z in world space
    glm::vec3 half{0.0f};
};

struct Shape {
    enum class Kind : std::uint8_t { Box, Capsule };
    Kind kind = Kind::Box;
    Box box;
    Capsule capsule;
};

Aabb BoundsOf(const Shape& shape);

// Separation between a capsule and a shape: `gap` is the distance between the surfaces, negative when they
// overlap (then the depth to push the capsule out along `normal`). `normal` points from the shape toward the
// capsule; `point` lies on the shape's surface.
struct Contact {
    float gap = 0;
    glm::vec3 normal{0, 1, 0};
    glm::vec3 point{0.0f};
};
Contact CapsuleContact(const Capsule& mover, const Shape& other);

bool Overlaps(const Shape& a, const Shape& b);

// A ray that starts inside a shape does not hit it. `direction` must be unit length.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const Shape& shape,
             float& distance, glm::vec3& normal);

// First touch of a capsule translated along `direction` (unit) by up to `length` with `shape`: the capsule
// stops `skin` short of the surface. A capsule already within `skin` that is not moving closer is free to go.
struct Sweep {
    bool hit = false;
    float distance = 0;  // travel before the touch
    Contact contact;     // at the touch
};
Sweep SweepCapsule(const Capsule& mover, const glm::vec3& direction, float length, const Shape& shape,
                   float skin);

}  // namespace engine::geometry
