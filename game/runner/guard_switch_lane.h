#pragma once
// Keeps its object level with another object sideways and in height, at its own distance along the track.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class GuardSwitchLane : public engine::Behaviour {
  public:
    // Designer fields.
    engine::Ref<engine::Transform> character;
    float guardXSmoothTime = 1.0f;  // not read

    void Update() override;
};
