#pragma once
// What the runner's fixtures stand the runner on: the lanes' ground and the runner's body.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"

namespace RunnerTesting {

// Walkable ground, top at 0, wide enough for the three lanes.
inline void MakeGround(engine::World& world, const std::string& name) {
    engine::GameObject* ground = world.CreateGameObject(name);
    ground->transform()->SetPosition({0.0f, -5.0f, 400.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 10.0f, 1000.0f});
}

// The runner's body on `root`: a controller 10 high standing on the object's origin.
inline engine::CharacterController* AddBody(engine::GameObject& root, float radius) {
    auto* body = root.AddComponent<engine::CharacterController>();
    body->height = 10.0f;
    body->radius = radius;
    body->center = {0.0f, 5.0f, 0.0f};
    body->skinWidth = 0.05f;
    return body;
}

}  // namespace RunnerTesting
