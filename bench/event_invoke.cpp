// Calling an event in steady play: the cost per subscriber, and the heap allocations a call makes
// (none once the event has been called before).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

struct Listener : engine::Behaviour {
    void OnScore(int amount) { total += amount; }
    int total = 0;
};

void BM_InvokeEvent(benchmark::State& state) {
    engine::World world;
    engine::Event<int> event;
    std::vector<Listener*> listeners;
    const auto subscribers = static_cast<int>(state.range(0));
    for (int i = 0; i < subscribers; ++i) {
        auto* listener = world.CreateGameObject("listener")->AddComponent<Listener>();
        // Half by method, half as callbacks tied to their owner.
        if (i % 2 == 0)
            event.Add(listener, &Listener::OnScore);
        else
            event.Add(listener, [listener](int amount) { listener->total -= amount; });
        listeners.push_back(listener);
    }
    event.Invoke(1);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) event.Invoke(1);
    state.counters["allocs_per_invoke"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["ns_per_subscriber"] =
        benchmark::Counter(static_cast<double>(subscribers) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(listeners.front()->total);
}
BENCHMARK(BM_InvokeEvent)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
