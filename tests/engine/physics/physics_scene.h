/*
 * Builds named objects with a single collider in the world a test passes in. Each function creates
 * the object, places its transform, adds and sets up the collider, and returns the collider, from
 * which the test reaches the object and its transform.
 */
#pragma once
// Small scene builders for the physics tests.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

// The size is given in full edge lengths: a height of 1 centred at y -0.5 puts the top face at 0.
inline engine::BoxCollider* AddBox(engine::World& world, const std::string& name, const glm::vec3& center,
                                   const glm::vec3& size, bool trigger = false,
                                   const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(center);
    go->transform()->SetEulerAngles(eulerDegrees);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->isTrigger = trigger;
    return box;
}

// A controller 2 high and 0.5 thick whose transform sits at its feet.
inline engine::CharacterController* AddController(engine::World& world, const std::string& name,
                                                  const glm::vec3& feet, float skin = 0.01f) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(feet);
    auto* controller = go->AddComponent<engine::CharacterController>();
    // Half the height of 2, so the capsule's bottom lands on the transform's position.
    controller->SetCenter({0, 1, 0});
    controller->skinWidth = skin;
    return controller;
}

}  // namespace physics_test
