#pragma once
// Keeps its node at the local position and rotation of another node, after every frame.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class PointConstraint : public engine::Behaviour {
  public:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> master;
    engine::Ref<engine::Transform> transformCached;
};
