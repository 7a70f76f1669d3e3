/*
 * Presents the sphere to the physics as a capsule whose two ends are the same point, and reports
 * changes made through the setters with ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void SphereCollider::BuildWorldShape(geometry::Shape& out) const {
    const Transform* t = transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    const glm::vec3 c = t->TransformPoint(center);
    out.kind = geometry::Shape::Kind::Capsule;
    // Mirrored scales count by their size: radius 0.5 at scale (1, -3, 2) gives 1.5. A negative
    // radius becomes 0.
    out.capsule = {c, c, std::max(radius, 0.0f) * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::FillShapeKey(detail::ShapeKey& key) const {
    key = {center.x, center.y, center.z, radius};
}

ENGINE_FIELDS(SphereCollider, isTrigger, isKinematicBody, center, radius);

}  // namespace engine
