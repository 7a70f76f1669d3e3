// One frame in which a restart switches off half of a large pool, or a clean-up destroys a quarter of it.
// Each pooled object runs a waiting routine while it is on; the argument 0 runs the same without routines,
// which shows how much of the cost is the routines'.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

constexpr int kPooled = 16000;

struct Pooled : engine::Behaviour {
    void OnEnable() override {
        if (withRoutine) StartCoroutine(Wait());
    }
    static engine::Routine Wait() { co_await engine::WaitForSeconds(1e9); }
    static inline bool withRoutine = true;
};

struct Pool {
    explicit Pool(bool routines) {
        Pooled::withRoutine = routines;
        root = world.CreateGameObject("pool");
        for (int i = 0; i < kPooled; ++i) pieces.push_back(Add());
        world.Step(0.016f);
    }
    engine::GameObject* Add() {
        engine::GameObject* piece = world.CreateGameObject("piece", root->transform());
        piece->AddComponent<Pooled>();
        return piece;
    }
    engine::World world;
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> pieces;
};

void BM_SwitchOff8000Of16000(benchmark::State& state) {
    Pool pool(state.range(0) != 0);
    for (auto _ : state) {
        for (int i = 0; i < kPooled; i += 2) pool.pieces[static_cast<std::size_t>(i)]->SetActive(false);
        pool.world.Step(0.016f);
        state.PauseTiming();
        for (int i = 0; i < kPooled; i += 2) pool.pieces[static_cast<std::size_t>(i)]->SetActive(true);
        pool.world.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchOff8000Of16000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Destroy4000Of16000(benchmark::State& state) {
    Pool pool(state.range(0) != 0);
    for (auto _ : state) {
        for (int i = 0; i < kPooled; i += 4) pool.world.Destroy(pool.pieces[static_cast<std::size_t>(i)]);
        pool.world.Step(0.016f);
        state.PauseTiming();
        for (int i = 0; i < kPooled; i += 4) pool.pieces[static_cast<std::size_t>(i)] = pool.Add();
        pool.world.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Destroy4000Of16000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
