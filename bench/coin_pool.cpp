// The coin pool's per-frame work: 200 handed-out coins turned by the pool's loop and pulled by a stand-in
// magnet (pivots moved toward a moving point, collected on arrival), and Get/Put churn on a warm pool.
// Reports allocations in the spin loop, in the churn, and per collected coin (which includes laying the
// coin again for the next lap). No sound manager stands in the scene, so collection plays nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/geometric.hpp>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/track/coin.h"
#include "game/track/coin_pool.h"
#include "game/track/pickup_particles.h"
#include "game/track/pickup_rotate.h"
#include "game/track/track_object.h"

namespace {

constexpr int kCoins = 200;

// The world the benchmarks share in form: the game's components, a filled pool and the coins taken
// from it. Building it is kept out of the measured loops, and each benchmark builds its own.
struct Scene {
    engine::World world;
    CoinPool* pool = nullptr;
    PickupParticles* particles = nullptr;
    std::vector<Coin*> handedOut;

    Scene() {
        engine::Log::SetConsoleEnabled(false);
        // Done before any component is added, so the new ones do not meet singletons from an
        // earlier scene.
        engine::Singletons::ResetAll();
        world.CreateGameObject("Game")->AddComponent<Game>();
        engine::GameObject* runner = world.CreateGameObject("Character");
        runner->AddComponent<Character>();
        runner->AddComponent<Flypack>();
        runner->AddComponent<SpringJump>();
        particles = runner->AddComponent<PickupParticles>();
        // The pool's object stays under construction until every coin hangs below it;
        // FinishConstruction then completes it with its children in place.
        engine::GameObject* merge = world.CreateUnderConstruction("CoinPool", nullptr);
        pool = merge->AddComponent<CoinPool>();
        pool->numDeletedPerCleanup = 0;
        // Makes 216 coins and hands out 200; the 16 left over are as many as BM_GetPutChurn takes
        // in one batch.
        for (int i = 0; i < kCoins + 16; ++i) MakeCoin(merge->transform());
        world.FinishConstruction(*merge);
        for (int i = 0; i < kCoins; ++i) {
            engine::GameObject* coin = pool->GetCoin();
            // Three columns at x 0, 20 and 40, with 15 units between coins along z: coin 4 stands
            // at (20, 0, 60), the last one at z 2985.
            coin->transform()->SetPosition(
                {static_cast<float>(i % 3) * 20.0f, 0.0f, 15.0f * static_cast<float>(i)});
            coin->GetComponent<TrackObject>()->Activate();
            handedOut.push_back(coin->GetComponent<Coin>());
        }
    }
    // The destructor's body runs before the members are destroyed, so the singletons are reset
    // while the world still exists.
    ~Scene() { engine::Singletons::ResetAll(); }

    // The renderer sits on a child pivot, which is also what PickupRotate targets, so the coin can
    // turn and be pulled while its root stays where it was laid.
    void MakeCoin(engine::Transform* parent) {
        engine::GameObject* root = world.CreateUnderConstruction("coin", parent);
        root->AddComponent<TrackObject>();
        Coin* coin = root->AddComponent<Coin>();
        engine::GameObject* pivot = world.CreateUnderConstruction("coin_pivot", root->transform());
        coin->meshRenderer.Reset(pivot->AddComponent<engine::MeshRenderer>());
        root->AddComponent<PickupRotate>()->target.Reset(pivot->transform());
    }
};

// One iteration is one frame in two separately counted halves: the pool's update, then the
// magnet's pass over the handed-out coins.
void BM_SpinAndPull(benchmark::State& state) {
    Scene scene;
    glm::vec3 magnet(20.0f, 10.0f, 0.0f);
    std::size_t spinAllocations = 0;
    std::size_t pullAllocations = 0;
    std::size_t collected = 0;
    for (auto _ : state) {
        std::size_t before = bench::AllocationCount();
        scene.pool->Update();
        spinAllocations += bench::AllocationCount() - before;
        before = bench::AllocationCount();
        magnet.z += 4.0f;
        // At 4 units a frame the magnet reaches 3000 after 750 frames, and the next step takes it
        // back to 0 for a new lap.
        if (magnet.z > 15.0f * kCoins) magnet.z = 0.0f;
        for (Coin* coin : scene.handedOut) {
            engine::Transform* pivot = coin->PivotTransform();
            const glm::vec3 at = pivot->position();
            const glm::vec3 toward = magnet - at;
            // A coin within 30 units that cannot be picked up falls through to the pull below.
            if (glm::length(toward) < 30.0f && coin->canPickup) {
                coin->NotifyPickup(*scene.particles);
                ++collected;
                coin->GetComponent<TrackObject>()->Activate();  // laid again for the next lap
            } else if (glm::length(toward) < 120.0f) {
                // Covers a tenth of the remaining distance each frame: with the magnet standing
                // still, 100 units become 90, then 81.
                pivot->SetPosition(at + toward * 0.1f);
            }
        }
        pullAllocations += bench::AllocationCount() - before;
    }
    state.counters["spin_allocations"] = static_cast<double>(spinAllocations);
    state.counters["collected"] = static_cast<double>(collected);
    // Spreads the allocations of the whole pull pass over the collected coins; a run too short to
    // collect one reports 0 instead of dividing by zero.
    state.counters["allocations_per_collected"] =
        collected ? static_cast<double>(pullAllocations) / static_cast<double>(collected) : 0.0;
}
BENCHMARK(BM_SpinAndPull)->Unit(benchmark::kMicrosecond);

// The pool's update alone; the count starts after the scene is built and is a total over all
// iterations.
void BM_SpinOnly(benchmark::State& state) {
    Scene scene;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) scene.pool->Update();
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_SpinOnly)->Unit(benchmark::kMicrosecond);

void BM_GetPutChurn(benchmark::State& state) {
    Scene scene;
    // Sized to the coins the scene leaves idle; the 200 handed out stay out during the churn.
    std::vector<engine::GameObject*> batch(16);
    // One warm-up lap so every idle slot has been used.
    for (auto& coin : batch) coin = scene.pool->GetCoin();
    for (auto* coin : batch) scene.pool->Put(*coin);
    // Taken after the warm-up, so allocations of the first lap are left out of the total.
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (auto& coin : batch) coin = scene.pool->GetCoin();
        for (auto* coin : batch) scene.pool->Put(*coin);
    }
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_GetPutChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
