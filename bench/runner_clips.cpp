// Cost of one frame of clip sampling on the shipped figures, runner and guard apart: the runner's model
// under its rendering running (with the stumble clip mixed over its spine in the second case), and the
// chaser's guard running with the dog beside it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/sandbox.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/template.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped figures in a clean process, with the runner, outfit and ride tables the model reads.
class ShippedFigures {
  public:
    ShippedFigures() {
        Characters::LoadFile();
        CharacterThemes::LoadFile();
        MotoDatas::Load();
    }
    engine::GameObject* Place(const char* path) {
        auto source = engine::Template::Load(path);
        return source ? engine::InstantiateTemplate(world_, *source) : nullptr;
    }

  private:
    bench::Sandbox sandbox_;
    engine::World world_;
};

void Sample(benchmark::State& state, const std::vector<engine::Animation*>& players) {
    for (engine::Animation* player : players) player->Advance(0.0f);
    for (auto _ : state) {
        for (engine::Animation* player : players) player->Advance(kFrame);
        benchmark::ClobberMemory();
    }
}

void RunnerClips(benchmark::State& state, bool stumbling) {
    ShippedFigures figures;
    engine::GameObject* runner = figures.Place("Prefabs/Run/Runner");
    auto* rendering = runner ? runner->GetComponent<CharacterRendering>() : nullptr;
    if (!rendering) {
        state.SkipWithError("the runner template does not load");
        return;
    }
    rendering->Initialize();
    engine::Animation* clips = rendering->characterAnimation.get();
    if (!clips) {
        state.SkipWithError("the runner's model has no clip player");
        return;
    }
    clips->Play(rendering->animations.Run());
    if (stumbling) clips->Play("stumble");
    Sample(state, {clips});
}

void BM_RunnerRunning(benchmark::State& state) {
    RunnerClips(state, false);
}
BENCHMARK(BM_RunnerRunning);

void BM_RunnerStumbling(benchmark::State& state) {
    RunnerClips(state, true);
}
BENCHMARK(BM_RunnerStumbling);

void BM_GuardAndDogRunning(benchmark::State& state) {
    ShippedFigures figures;
    engine::GameObject* chaser = figures.Place("Prefabs/Run/Chaser");
    auto* guard = chaser ? chaser->GetComponentInChildren<FollowingGuard>(true) : nullptr;
    if (!guard || !guard->guardAnimation) {
        state.SkipWithError("the chaser template does not load with its guard's clip player");
        return;
    }
    guard->guardAnimation->Play("Guard_Run");
    std::vector<engine::Animation*> players;
    for (engine::Animation* player : chaser->GetComponentsInChildren<engine::Animation>(true)) {
        if (player != guard->guardAnimation.get() && !player->isPlaying()) player->Play();
        players.push_back(player);
    }
    Sample(state, players);
}
BENCHMARK(BM_GuardAndDogRunning);

}  // namespace
