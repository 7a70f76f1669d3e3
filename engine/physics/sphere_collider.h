#pragma once
// A sphere collider of `radius` around `center`, scaled by the object's largest scale.
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    // Designer fields.
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    void SetCenter(const glm::vec3& value);
    void SetRadius(float value);

  protected:
    void BuildWorldShape(geometry::Shape& out) const override;
    void FillShapeKey(detail::ShapeKey& key) const override;
};

}  // namespace engine
