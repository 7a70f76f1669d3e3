// One frame of a run: the runner's controller moves, then the world takes its fixed physics step.
// 3,000 colliders, most parked far below the track; about 40 trigger volumes stay near the runner as the
// track ahead is recycled.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_system.h"

namespace {

// The total is made up of 8 floors, 40 triggers, 2,950 parked boxes and, in the last two places,
// the runner's controller and its hit volume.
constexpr int kColliders = 3000;
constexpr int kTriggers = 40;
constexpr int kFloors = 8;
constexpr float kTriggerSpacing = 6;
constexpr float kFloorLength = 100;
constexpr float kSpeed = 200;  // world units per second
constexpr float kFrame = 0.02f;

engine::BoxCollider* AddBox(engine::World& world, const char* name, const glm::vec3& at,
                            const glm::vec3& size, bool trigger) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->isTrigger = trigger;
    return box;
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::World world;
    // Both queues stay ordered by z, rearmost at the front and furthest ahead at the back. The
    // recycling in the loop looks only at the two ends, so it depends on this order.
    std::deque<engine::Transform*> floors, triggers;
    for (int i = 0; i < kFloors; ++i)
        floors.push_back(
            AddBox(world, "floor", {0, -0.5f, i * kFloorLength}, {60, 1, kFloorLength}, false)->transform());
    for (int i = 0; i < kTriggers; ++i)
        triggers.push_back(
            AddBox(world, "coin", {float(i % 3 - 1) * 20, 4, 10 + i * kTriggerSpacing}, {4, 4, 4}, true)
                ->transform());
    // Starts at 48, after the floors and triggers. The z repeats every 400 boxes, so about seven
    // parked boxes share each spot.
    for (int i = static_cast<int>(floors.size() + triggers.size()); i < kColliders - 2; ++i)
        AddBox(world, "parked", {0, -1000, float(i % 400) * 25}, {4, 4, 4}, i % 2 == 0);

    engine::GameObject* runner = world.CreateGameObject("runner");
    runner->transform()->SetPosition({0, 0.01f, 0});
    auto* controller = runner->AddComponent<engine::CharacterController>();
    controller->SetHeight(12);
    controller->SetRadius(3);
    controller->SetCenter({0, 6, 0});
    controller->stepOffset = 2;
    // A child of the runner, so the capsule follows the controller without being moved itself.
    engine::GameObject* hitVolume = world.CreateGameObject("hitVolume", runner->transform());
    auto* capsule = hitVolume->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->SetKinematicBody(true);
    capsule->SetCenter({0, 6, 0});
    capsule->SetHeight(12);
    capsule->SetRadius(3.5f);
    auto& physics = world.GetSystem<engine::PhysicsSystem>();

    for (auto _ : state) {
        // Advances 200 * 0.02 = 4 units; the slight downward part keeps pressing the runner onto
        // the floor. Moving before the step lets the step see the new position.
        controller->Move({0, -0.1f, kSpeed * kFrame});
        world.Step(kFrame);
        // The track ahead is laid as the runner passes: volumes and floors behind it go ahead.
        const float z = runner->transform()->position().z;
        // With 4 units a frame, the trigger at z 10 is passed by more than 20 when the runner
        // reaches 32, and goes to 244 + 6 = 250. It keeps its own x, so it stays in its lane.
        while (triggers.front()->position().z < z - 20) {
            engine::Transform* t = triggers.front();
            triggers.pop_front();
            glm::vec3 p = triggers.back()->position();
            t->SetPosition({t->position().x, p.y, p.z + kTriggerSpacing});
            triggers.push_back(t);
        }
        // The position is the floor's centre, so the extra length holds a floor back until it is
        // well behind: the one at 0 moves once z exceeds 120, to 700 + 100 = 800.
        while (floors.front()->position().z + kFloorLength < z - 20) {
            engine::Transform* t = floors.front();
            floors.pop_front();
            t->SetPosition(floors.back()->position() + glm::vec3(0, 0, kFloorLength));
            floors.push_back(t);
        }
    }
    // Read once after the loop, so the counters describe the final state and cost no measured
    // time.
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["grounded"] = controller->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_PhysicsStep)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
