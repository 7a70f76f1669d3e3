#pragma once
// A backdrop element that drifts with the run: moves along its own axes at the runner camera's speed and
// scales its model with its sideways position.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class MoveSceneObject : public engine::Behaviour {
  public:
    // How the runner camera is reached; the run wires these up, tests replace them.
    struct RunnerCameraHooks {
        std::function<engine::Component*()> find;              // the scene's runner camera, or null
        std::function<float(const engine::Component&)> speed;  // its speed, world units per second
    };
    static RunnerCameraHooks& runnerCamera();

    void Update() override;

    glm::vec3 vector{0.0f};
    float scaleFactor = 1;
    engine::Ref<engine::Transform> model;  // the child node to scale
    float startScale = 1;
    engine::Ref<engine::Component> followCamera;  // found on first use
};
