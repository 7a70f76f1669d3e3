#pragma once
// A capsule collider: `height` end to end (spheres included) along the object's x, y or z axis
// (`direction` 0, 1 or 2), `radius` thick, around `center`.
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    // Designer fields.
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // out of range reads as 1

    void SetCenter(const glm::vec3& value);
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int axis);

  protected:
    void BuildWorldShape(geometry::Shape& out) const override;
    void FillShapeKey(detail::ShapeKey& key) const override;
};

}  // namespace engine
