// A routine's whole life in steady play (made, started or stepped by hand, waiting, ended): its cost and
// the heap allocations it makes, which should be none once routines of its size have run before.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

engine::Routine OneFrame() {
    co_await engine::NextFrame();
}

engine::Routine WithChild() {
    co_await OneFrame();
}

// The coroutine keeps references, not copies, so the caller's a, b and c must stay alive until the
// routine has ended, across each suspension.
engine::Routine TimedThenPredicate(const double& a, const double& b, const double& c) {
    co_await engine::WaitForSeconds(0.001);
    // Captures more than a std::function keeps inline.
    co_await engine::WaitUntil([&a, &b, &c] { return a + b + c >= 0; });
}

// Call it after the timed loop, with `before` read just ahead of that loop: 500 allocations over
// 1000 iterations report 0.5.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_routine"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

template <class MakeRoutine>
void StartAndRunToItsEnd(benchmark::State& state, MakeRoutine make) {
    engine::World world;
    auto* host = world.CreateGameObject("host")->AddComponent<engine::Behaviour>();
    // One life calls make() for a fresh routine, then steps the world until the handle no longer
    // reports it running.
    auto life = [&] {
        engine::Coroutine started = host->StartCoroutine(make());
        while (started.running()) world.Step(0.016f);
    };
    // Two untimed lives come before the count is read, so allocations made only on first use stay
    // out of the figure.
    life();
    life();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) life();
    ReportAllocations(state, before);
}

void BM_StartedRoutine(benchmark::State& state) {
    StartAndRunToItsEnd(state, OneFrame);
}
BENCHMARK(BM_StartedRoutine);

void BM_StartedRoutineWithChild(benchmark::State& state) {
    StartAndRunToItsEnd(state, WithChild);
}
BENCHMARK(BM_StartedRoutineWithChild);

void BM_StartedRoutineWithTimedAndPredicateWaits(benchmark::State& state) {
    const double a = 1, b = 2, c = 3;
    // The locals outlive each routine because the helper runs it to its end before returning.
    // Their sum is 6, so the predicate holds whenever it is evaluated.
    StartAndRunToItsEnd(state, [&] { return TimedThenPredicate(a, b, c); });
}
BENCHMARK(BM_StartedRoutineWithTimedAndPredicateWaits);

void BM_RoutineSteppedByHand(benchmark::State& state) {
    engine::World world;
    engine::Routine current;
    auto life = [&] {
        // The assignment replaces a routine that has already finished, since the loop below ends
        // only when MoveNext returns false.
        current = WithChild();
        while (current.MoveNext()) world.Step(0.016f);
    };
    life();
    life();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) life();
    ReportAllocations(state, before);
}
BENCHMARK(BM_RoutineSteppedByHand);

}  // namespace
