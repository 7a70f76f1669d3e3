/*
 * Turns a capsule's designer fields and its transform into a world-space segment with a radius.
 * The setters write a field and then call ShapeChanged, which drops the cached shape; the base's
 * worldShape later compares the key from FillShapeKey and calls BuildWorldShape when a rebuild is
 * due.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider direction must be 0, 1 or 2, not " + std::to_string(axis) + "; using 1",
                     gameObject());
        axis = 1;
    }
    direction = axis;
    ShapeChanged();
}

void CapsuleCollider::BuildWorldShape(geometry::Shape& out) const {
    const Transform* t = transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    // Data can set the field without SetDirection, so the range is checked again before it indexes
    // `scale`.
    const int along = direction >= 0 && direction <= 2 ? direction : 1;
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float r = std::max(radius, 0.0f) * across;
    // Half the distance between the sphere centres: height 2, radius 0.5 and scale 1 give 1 - 0.5
    // = 0.5. A height under twice the radius clamps to 0, leaving a sphere.
    const float half = std::max(std::max(height, 0.0f) * scale[along] * 0.5f - r, 0.0f);
    glm::vec3 axis(0.0f);
    axis[along] = 1;
    const glm::vec3 worldAxis = glm::normalize(t->rotation()) * axis;
    const glm::vec3 c = t->TransformPoint(center);
    out.kind = geometry::Shape::Kind::Capsule;
    out.capsule = {c - worldAxis * half, c + worldAxis * half, r};
}

void CapsuleCollider::FillShapeKey(detail::ShapeKey& key) const {
    key = {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
}

ENGINE_FIELDS(CapsuleCollider, isTrigger, isKinematicBody, center, radius, height, direction);

}  // namespace engine
