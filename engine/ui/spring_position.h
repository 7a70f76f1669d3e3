#pragma once
// Springs: each frame the value moves 1 - e^(-strength * dt) of the way to its target, so it arrives
// alike at any frame rate. Close enough, it snaps onto the target, switches itself off and raises
// `onFinished` once. SpringPosition moves a local position; SpringPanel moves a panel's object and
// shifts its clip the other way, so the content scrolls under a clip that stays put.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {

class SpringPosition : public Behaviour {
  public:
    glm::vec3 target{0.0f};
    float strength = 10;
    bool ignoreTimeScale = true;  // real time
    Event<SpringPosition*> onFinished;

    static SpringPosition& Begin(GameObject& object, const glm::vec3& target, float strength);
    void Update() override;
};

class SpringPanel : public Behaviour {
  public:
    glm::vec3 target{0.0f};
    float strength = 10;
    Event<SpringPanel*> onFinished;

    static SpringPanel& Begin(GameObject& panelObject, const glm::vec3& target, float strength);
    void Update() override;
};

// The share of the way a spring covers in `dt`.
float SpringStep(float strength, float dt);

}  // namespace engine::ui
