/*
 * Builds the world-space box from the local center and size, which the setters store before
 * calling ShapeChanged.
 */
#include "engine/physics/box_collider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    ShapeChanged();
}

void BoxCollider::BuildWorldShape(geometry::Shape& out) const {
    const Transform* t = transform();
    out.kind = geometry::Shape::Kind::Box;
    out.box.center = t->TransformPoint(center);
    out.box.axes = glm::mat3_cast(glm::normalize(t->rotation()));
    // The shape takes half-lengths, and abs keeps them non-negative under a mirroring scale: size
    // 2 at scale -3 gives 3.
    out.box.half = glm::abs(size * t->lossyScale()) * 0.5f;
}

void BoxCollider::FillShapeKey(detail::ShapeKey& key) const {
    key = {center.x, center.y, center.z, size.x, size.y, size.z};
}

ENGINE_FIELDS(BoxCollider, isTrigger, isKinematicBody, center, size);

}  // namespace engine
