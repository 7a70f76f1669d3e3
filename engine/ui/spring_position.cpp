/*
 * Moves an object towards a target a little each frame and stops itself on arrival. Begin finds or
 * adds the spring, sets its goal and enables it; Update then steps by SpringStep until the
 * remaining distance is below kArrived.
 */
#include "engine/ui/spring_position.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"

namespace engine::ui {

ENGINE_FIELDS(SpringPosition, target, strength, ignoreTimeScale);
ENGINE_FIELDS(SpringPanel, target, strength);

namespace {
// Nearer than this (in local units) the spring is done.
constexpr float kArrived = 0.01f;
}  // namespace

float SpringStep(float strength, float dt) {
    // With strength 10 and dt 0.1 this is about 0.63. Two steps of 0.05 each leave e^-0.5 of the
    // way, and together the same e^-1.
    return 1.0f - std::exp(-strength * dt);
}

SpringPosition& SpringPosition::Begin(GameObject& object, const glm::vec3& target, float strength) {
    // An existing spring is reused, so calling again midway redirects it from where the object is
    // now.
    SpringPosition* spring = object.GetComponent<SpringPosition>();
    if (!spring) spring = object.AddComponent<SpringPosition>();
    spring->target = target;
    spring->strength = strength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPosition::Update() {
    const TimeState& time = world().time();
    float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    glm::vec3 p = transform()->localPosition();
    glm::vec3 next = p + (target - p) * SpringStep(strength, dt);
    bool arrived = glm::length(target - next) < kArrived;
    transform()->SetLocalPosition(arrived ? target : next);
    if (arrived) {
        // Switched off before the event, so a handler that calls Begin again leaves the spring
        // running.
        SetEnabled(false);
        onFinished(this);
    }
}

SpringPanel& SpringPanel::Begin(GameObject& panelObject, const glm::vec3& target, float strength) {
    SpringPanel* spring = panelObject.GetComponent<SpringPanel>();
    if (!spring) spring = panelObject.AddComponent<SpringPanel>();
    spring->target = target;
    spring->strength = strength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPanel::Update() {
    float dt = world().time().unscaledDeltaTime;
    glm::vec3 p = transform()->localPosition();
    glm::vec3 next = p + (target - p) * SpringStep(strength, dt);
    bool arrived = glm::length(target - next) < kArrived;
    // Snap before taking the difference, so that the clip is shifted by exactly what the object
    // moved, the last jump included. Otherwise the two would drift apart a little with each run.
    if (arrived) next = target;
    glm::vec3 moved = next - p;
    transform()->SetLocalPosition(next);
    if (Panel* panel = gameObject()->GetComponent<Panel>()) {
        panel->clipOffset.x -= moved.x;
        panel->clipOffset.y -= moved.y;
    }
    if (arrived) {
        SetEnabled(false);
        onFinished(this);
    }
}

}  // namespace engine::ui
