// Track work per frame over a ten-minute endless run on the shipped track (loaded from the packaged
// templates, with what the main scene keeps beside it: the run controller, the flight state, a runner the
// coin placers read, standing off the track, the device's figures, and the coin pool and placers): a head
// start at the beginning, a jetpack flight later, the speed ramp from 110 to 220. Reports the median, 99.9th
// percentile and worst frame of LayTrackPieces plus the world step, the head start's laying frame, and the
// frames that allocated once the track was warm.
//
// With TRACK_LAYING_ALLOCATION_STACKS=1 in the environment it also prints the distinct call stacks of the
// warm frames' allocations, most frequent first (that run's timings are not comparable).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/startup/device_info.h"
#include "game/startup/layers.h"
#include "game/track/track.h"
#include "game/track/track_random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 60 * 10;
constexpr int kHeadStartFrame = 60;
constexpr int kWarmFrames = 60 * 60;

bool WantsStacks() {
    const char* value = std::getenv("TRACK_LAYING_ALLOCATION_STACKS");
    return value && std::string_view(value) != "0" && std::string_view(value) != "";
}

void BM_PackagedTenMinuteRun(benchmark::State& state) {
    const bool stacks = WantsStacks();
    if (stacks) bench::WarmAllocationTracer();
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
        auto* runner = world.CreateGameObject("Character")->AddComponent<Character>();
        runner->jumpHeightNormal = 20.0f;
        runner->jumpHeightSuperShoes = 40.0f;
        runner->transform()->SetPosition({0.0f, 0.0f, -5000.0f});
        // The main scene's runner reads the device's figures as it wakes (its effects are chosen by them),
        // long before a run: here the first coin's glow would read them, from the system, in a laying frame.
        DeviceInfo::Instance();
        auto pickups = engine::Template::Load("Prefabs/Track/PickupManagers");
        auto source = engine::Template::Load("Prefabs/Track/Track");
        if (!pickups || !source) {
            state.SkipWithError("the packaged track or its pickup managers do not load");
            return;
        }
        engine::InstantiateTemplate(world, *pickups);
        Track* track = engine::InstantiateTemplate(world, *source)->GetComponent<Track>();
        track->tutorial = false;
        world.Step(kFrame);

        track->Restart();
        track->LayTrackPieces(0.0f);
        std::vector<double> micros;
        micros.reserve(kFrames);
        std::size_t allocatingFrames = 0;
        std::size_t allocationsWhenWarm = 0;
        float z = 0.0f;
        for (int frame = 0; frame < kFrames; ++frame) {
            z += (110.0f + 110.0f * static_cast<float>(frame) / kFrames) * kFrame;
            const bool warm = frame >= kWarmFrames;
            if (warm && stacks) bench::ArmAllocationTraces(std::numeric_limits<std::size_t>::max(), frame);
            const std::size_t allocationsBefore = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            if (frame == kHeadStartFrame) track->LayJetpackPieces(z, 19000.0f);
            if (frame == 60 * 60 * 4) track->LayJetpackPieces(z, 3500.0f);
            track->LayTrackPieces(z);
            world.Step(kFrame);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            bench::DisarmAllocationTraces();
            if (warm) {
                const std::size_t allocations = bench::AllocationCount() - allocationsBefore;
                allocationsWhenWarm += allocations;
                if (allocations > 0) ++allocatingFrames;
            }
        }
        bench::ReportFrameTimes(state, micros);
        state.counters["head_start_frame_us"] = micros[kHeadStartFrame];
        state.counters["warm_frames_allocating"] = static_cast<double>(allocatingFrames);
        state.counters["warm_allocations"] = static_cast<double>(allocationsWhenWarm);
        if (stacks) bench::PrintAllocationTraces(stderr);
        TrackRandom::SetSource(nullptr);
    }
    engine::Resources::SetFolder({});
}
BENCHMARK(BM_PackagedTenMinuteRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
