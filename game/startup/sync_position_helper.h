#pragma once
// Makes one object follow another sideways: after every frame `toObject` takes the x of `fromObject` and
// keeps its own height and distance.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SyncPositionHelper : public engine::Behaviour {
  public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::GameObject> fromObject;
    engine::Ref<engine::GameObject> toObject;
    engine::Ref<engine::Transform> fromTransform;
    engine::Ref<engine::Transform> toTransform;
};
