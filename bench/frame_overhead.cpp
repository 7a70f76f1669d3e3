// Frame cost of the object model: per-component update overhead and routine resumes.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

struct Ticker : engine::Behaviour {
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameOf10000Components(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateGameObject("t")->AddComponent<Ticker>();
    // Two frames run before the count starts, so allocations made in the components' first frames
    // stay out of allocs_per_frame.
    world.Step(0.016f);
    world.Step(0.016f);
    std::size_t before = bench::AllocationCount();
    for (auto _ : state) world.Step(0.016f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    // The rate is updates per second, and inverting it gives the time per update: 1000 frames in
    // 0.5 s are 10,000,000 updates, so 50 ns each.
    state.counters["ns_per_component"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

// Never returns: each resume goes once round the loop and suspends again, so the 1000 routines
// stay alive for the whole measurement.
engine::Routine Waiter() {
    for (;;) co_await engine::NextFrame();
}

void BM_Resume1000Routines(benchmark::State& state) {
    engine::World world;
    auto* host = world.CreateGameObject("host")->AddComponent<engine::Behaviour>();
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Waiter());
    // Starting the routines and running their first frame come before the count, which leaves only
    // the later frames in it.
    world.Step(0.016f);
    std::size_t before = bench::AllocationCount();
    for (auto _ : state) world.Step(0.016f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
