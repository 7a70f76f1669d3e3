#pragma once
// A box collider: `size` around `center` in the object's space, turning and scaling with its transform
// (a rotated box makes a ramp).
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    // Designer fields.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    void SetCenter(const glm::vec3& value);
    void SetSize(const glm::vec3& value);

  protected:
    void BuildWorldShape(geometry::Shape& out) const override;
    void FillShapeKey(detail::ShapeKey& key) const override;
};

}  // namespace engine
