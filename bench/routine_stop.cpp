// Stopping the routines of many components in one frame: each stop should cost only that component's
// routines, however many others run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

engine::Routine Waiter() {
    for (;;) co_await engine::NextFrame();
}

void BM_StopRoutinesOfHalfOf16000Components(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Behaviour*> hosts;
    for (int i = 0; i < 16000; ++i)
        hosts.push_back(world.CreateGameObject("piece")->AddComponent<engine::Behaviour>());
    for (engine::Behaviour* host : hosts) host->StartCoroutine(Waiter());
    world.Step(0.016f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < hosts.size(); i += 2) hosts[i]->StopAllCoroutines();
        state.PauseTiming();
        world.Step(0.016f);
        for (std::size_t i = 0; i < hosts.size(); i += 2) hosts[i]->StartCoroutine(Waiter());
        world.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StopRoutinesOfHalfOf16000Components)->Unit(benchmark::kMillisecond);

}  // namespace
