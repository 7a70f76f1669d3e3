// Track work per frame over a ten-minute endless run on a fixture catalogue: laying ahead, releasing
// behind, the randomizer passes and the chunk preparations, with a head start at the beginning and a
// jetpack flight later. Reports the median, 99.9th percentile and worst frame of LayTrackPieces plus the
// world step, and the frames that allocated once the track was warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/frame_times.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/util/random.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/track/randomizer_hold.h"
#include "game/track/randomizer_one.h"
#include "game/track/selector_offset.h"
#include "game/track/track.h"
#include "game/track/track_object.h"
#include "game/track/track_piece.h"
#include "game/track/track_random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 60 * 10;

struct Catalogue {
    engine::World& world;
    Track* track = nullptr;

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent, glm::vec3 local) {
        engine::GameObject* object =
            world.CreateUnderConstruction(name, parent ? parent->transform() : nullptr);
        object->transform()->SetLocalPosition(local);
        return object;
    }

    // A chunk with ground, a scenery hold on layer 16, three varied obstacle groups and a few hooks.
    TrackPiece* Chunk(const std::string& name, float zSize, float zMinimum, bool isTrain, bool jetpack,
                      bool noRandom = false) {
        engine::GameObject* root = Object(name, track->gameObject(), {0, -TrackPiece::kParkDepth, 0});
        auto* piece = root->AddComponent<TrackPiece>();
        piece->zSize = zSize;
        piece->zMinimum = jetpack ? TrackPiece::kJetpackMinimumZ : zMinimum;
        piece->zMaximumActive = jetpack;
        piece->zMaximum = jetpack ? -1.0f : 0.0f;
        piece->isTrain = isTrain;
        piece->noRandom = noRandom;
        Object("Ground", root, {0, 0, zSize / 2});
        engine::GameObject* scenery = Object("Scenery", root, {0, 0, 0});
        scenery->SetLayer(TrackPiece::kAlwaysShownLayer);
        auto* hold = scenery->AddComponent<RandomizerHold>();
        for (int e = 0; e < 2; ++e) hold->children.emplace_back(Object("Env", scenery, {0, 0, 0}));
        hold->tp.Reset(piece);
        if (!jetpack)
            for (int g = 0; g < 3; ++g) {
                engine::GameObject* group = Object("Obstacles", root, {0, 0, zSize * (g + 1) / 4});
                group->AddComponent<RandomizerOne>();
                for (int v = 0; v < 3; ++v) {
                    engine::GameObject* variant = Object("Variant", group, {0, 0, 0});
                    variant->AddComponent<SelectorOffset>();
                    Object("Part", variant, {0, 2, 0});
                    Object("Part", variant, {0, 4, 5});
                }
                Object("Coins", root, {0, 5, zSize * (g + 1) / 4 + 10})->AddComponent<TrackObject>();
            }
        world.FinishConstruction(*root);
        return piece;
    }
};

void BM_TenMinuteRun(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::Singletons::ResetAll();
        engine::World world;
        engine::RandomGenerator random(7);
        TrackRandom::SetSource(&random);
        // The run controller and the flight state, as the main scene has them.
        world.CreateGameObject("Game")->AddComponent<Game>();
        world.CreateGameObject("Flypack")->AddComponent<Flypack>();
        engine::GameObject* root = world.CreateUnderConstruction("Track", nullptr);
        engine::GameObject* left = world.CreateUnderConstruction("TrackLeft", root->transform());
        engine::GameObject* right = world.CreateUnderConstruction("TrackRight", root->transform());
        left->transform()->SetLocalPosition({-20, 0, 0});
        right->transform()->SetLocalPosition({20, 0, 0});
        Track* track = root->AddComponent<Track>();
        track->trackLeft.Reset(left);
        track->trackRight.Reset(right);
        world.FinishConstruction(*root);
        track->tutorial = false;

        Catalogue catalogue{world, track};
        for (int i = 0; i < 25; ++i)
            catalogue.Chunk("Normal" + std::to_string(i), 100.0f + 8.0f * i, i < 10 ? 0.0f : 2000.0f, false,
                            false);
        // Enough train chunks to cover what stays laid in a long train zone (700 ahead, 2000 behind, and the
        // chunks across both ends): fewer, and the zone runs out of candidates and the track stops growing.
        for (int i = 0; i < 20; ++i)
            catalogue.Chunk("Train" + std::to_string(i), 150.0f + 10.0f * i, 0.0f, true, false);
        for (int i = 0; i < 40; ++i) {
            catalogue.Chunk("Jet" + std::to_string(i), 500.0f, 0.0f, false, true);
            catalogue.Chunk("TrainJet" + std::to_string(i), 500.0f, 0.0f, true, true);
        }
        track->jetpackLandingPiece.Reset(catalogue.Chunk("Landing", 100.0f, 0.0f, false, false, true));
        track->trainJetpackLandingPiece.Reset(
            catalogue.Chunk("TrainLanding", 100.0f, 0.0f, true, false, true));

        track->Restart();
        track->LayTrackPieces(0.0f);
        std::vector<double> micros;
        micros.reserve(kFrames);
        std::size_t allocatingFrames = 0;
        std::size_t allocationsWhenWarm = 0;
        float z = 0.0f;
        for (int frame = 0; frame < kFrames; ++frame) {
            const float speed = 110.0f + 110.0f * static_cast<float>(frame) / kFrames;
            z += speed * kFrame;
            const std::size_t allocationsBefore = bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            if (frame == 60) track->LayJetpackPieces(z, 19000.0f);          // the head start
            if (frame == 60 * 60 * 4) track->LayJetpackPieces(z, 4000.0f);  // a jetpack pickup
            track->LayTrackPieces(z);
            world.Step(kFrame);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (frame >= 60 * 60) {
                const std::size_t allocations = bench::AllocationCount() - allocationsBefore;
                allocationsWhenWarm += allocations;
                if (allocations > 0) ++allocatingFrames;
            }
        }
        bench::ReportFrameTimes(state, micros);
        state.counters["head_start_frame_us"] = micros[60];
        state.counters["warm_frames_allocating"] = static_cast<double>(allocatingFrames);
        state.counters["warm_allocations"] = static_cast<double>(allocationsWhenWarm);
        state.counters["distance"] = z;
        TrackRandom::SetSource(nullptr);
    }
}
BENCHMARK(BM_TenMinuteRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
