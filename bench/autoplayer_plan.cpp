// The autoplayer's look ahead per frame over a ten-minute endless run on the shipped track: reading the
// laid chunks around a runner in the middle lane on the speed ramp from 110 to 220, and the choice of move.
// Reports the median and worst frame of that work, and the frames that allocated after the first minute.
// A second run counts the frames that allocate while swipes go through the input system.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/input/input_system.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/autoplayer_plan.h"
#include "game/run/autoplayer_swipes.h"
#include "game/run/autoplayer_track_reader.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/startup/layers.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "game/track/track_random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 60 * 10;

void BM_AutoplayerLookAhead(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    for (auto _ : state) {
        engine::Singletons::ResetAll();
        engine::LayerMask::ResetNames();
        Layers::RegisterLayerNames();
        engine::World world;
        engine::RandomGenerator random(7);
        TrackRandom::SetSource(&random);
        world.CreateGameObject("Game")->AddComponent<Game>();
        world.CreateGameObject("Flypack")->AddComponent<Flypack>();
        auto source = engine::Template::Load("Prefabs/Track/Track");
        if (!source) {
            state.SkipWithError("the packaged track does not load");
            return;
        }
        Track* track = engine::InstantiateTemplate(world, *source)->GetComponent<Track>();
        track->tutorial = false;
        world.Step(kFrame);
        track->Restart();

        AutoplayerMoves moves;
        AutoplayerTrackReader reader(moves);
        reader.Learn(track->gameObject()->GetComponentsInChildren<TrackPiece>(true));
        AutoplayerLanes lanes;
        AutoplayerRunner runner;
        std::vector<double> micros;
        micros.reserve(kFrames);
        std::size_t allocatingFrames = 0;
        int moveCount = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            runner.speed = 110.0f + 110.0f * static_cast<float>(frame) / kFrames;
            runner.z += runner.speed * kFrame;
            track->LayTrackPieces(runner.z);
            world.Step(kFrame);
            const std::size_t allocationsBefore = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            const float ahead = std::max(moves.lookAheadMin, runner.speed * moves.lookAheadSeconds);
            reader.Read(track->ActiveTrackPieces(), runner.z - 20.0f, runner.z + ahead + 60.0f, lanes);
            const AutoplayerChoice choice = ChooseAutoplayerMove(lanes, runner, moves);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (frame >= 60 * 60 && bench::AllocationCount() != allocationsBefore) ++allocatingFrames;
            moveCount += choice.move != AutoplayerMove::None;
        }
        bench::ReportFrameTimes(state, micros);
        state.counters["warm_frames_allocating"] = static_cast<double>(allocatingFrames);
        state.counters["moves"] = static_cast<double>(moveCount);
        TrackRandom::SetSource(nullptr);
    }
    engine::Resources::SetFolder({});
}
BENCHMARK(BM_AutoplayerLookAhead)->Unit(benchmark::kMillisecond)->Iterations(1);

// A swipe every six frames for ten minutes, pushed into the input system and latched by the world's frames.
void BM_AutoplayerSwipesThroughInput(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
        AutoplayerSwipes swipes;
        std::size_t allocatingFrames = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const std::size_t allocationsBefore = bench::AllocationCount();
            if (frame % 6 == 0)
                swipes.Queue(frame % 12 == 0 ? AutoplayerSwipes::Direction::Left
                                             : AutoplayerSwipes::Direction::Right);
            swipes.Step(input);
            world.Step(kFrame);
            if (frame >= 60 * 60 && bench::AllocationCount() != allocationsBefore) ++allocatingFrames;
        }
        state.counters["warm_frames_allocating"] = static_cast<double>(allocatingFrames);
    }
}
BENCHMARK(BM_AutoplayerSwipesThroughInput)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
