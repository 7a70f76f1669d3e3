// The runner's controller moving along a short stretch of track: ground, a kerb to step onto, walls at the
// lane edges and a few coins, with a ray cast down for the ground under it each frame, as the run does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kTrackLength = 200;
constexpr float kForward = 4;  // world units per frame
constexpr float kLaneWidth = 20;

void AddBox(engine::World& world, const char* name, const glm::vec3& at, const glm::vec3& size,
            bool trigger) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->isTrigger = trigger;
}

void BM_ControllerMove(benchmark::State& state) {
    engine::World world;
    AddBox(world, "ground", {0, -0.5f, kTrackLength / 2}, {3 * kLaneWidth, 1, kTrackLength + 40}, false);
    AddBox(world, "kerb", {0, 0.5f, 60}, {kLaneWidth, 1, 20}, false);
    for (float x : {-1.5f * kLaneWidth, 1.5f * kLaneWidth})
        AddBox(world, "wall", {x, 10, kTrackLength / 2}, {1, 20, kTrackLength + 40}, false);
    for (int i = 0; i < 20; ++i) AddBox(world, "coin", {0, 4, 10.0f * i}, {4, 4, 4}, true);

    engine::GameObject* runner = world.CreateGameObject("runner");
    runner->transform()->SetPosition({0, 0.01f, 0});
    auto* controller = runner->AddComponent<engine::CharacterController>();
    controller->SetHeight(12);
    controller->SetRadius(3);
    controller->SetCenter({0, 6, 0});
    controller->stepOffset = 2;

    float sideways = 1.5f;
    auto frame = [&] {
        const glm::vec3 at = runner->transform()->position();
        if (at.z > kTrackLength) runner->transform()->SetPosition({at.x, at.y + 1, 0});
        // Drifting from one wall to the other, so some moves slide along them.
        if (std::abs(at.x) > kLaneWidth * 1.3f) sideways = at.x > 0 ? -1.5f : 1.5f;
        controller->Move({sideways, -0.5f, kForward});
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(
            runner->transform()->position(), {0, -1, 0}, hit, engine::Physics::kInfinity,
            engine::Physics::kAllLayers, engine::QueryTriggers::Ignore));
    };
    // Once along the track first: what is made once for good is not counted.
    for (int i = 0; i < 2 * kTrackLength / kForward; ++i) frame();

    std::size_t allocations = 0;
    std::int64_t moves = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        ++moves;
    }
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(moves);
    state.counters["grounded"] = controller->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_ControllerMove)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
