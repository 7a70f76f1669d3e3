// Ten minutes of an endless run on the shipped track, frame by frame: a head start at the beginning, a
// jetpack flight later, the speed ramp from 110 to 220 and the environment changes of the schedule.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "game/progression/upgrades.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/track/track_random.h"
#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

// One run per seed, so each stands as a test of its own.
class PackagedLongRunTest : public PackagedTrackFixture,
                            public ::testing::WithParamInterface<std::uint32_t> {};

// The track's test has no mission files: the coins it collects count toward nothing.
class UncountedStats final : public GameStats {
  public:
    void ReportTask(TaskTarget, int) override {}
    void ClearTaskProgress(TaskTarget) override {}
    bool IsTaskTargetActive(TaskTarget) override { return false; }
};

constexpr float kStep = 1.0f / 30.0f;
constexpr int kFrames = 30 * 60 * 10;
constexpr int kHeadStartFrame = 30;
constexpr float kHeadStartSpeed = 2000.0f;
constexpr float kHeadStartSeconds = 9.5f;
constexpr int kFlightFrame = 30 * 60 * 4;
constexpr float kFlightLength = 3500.0f;

TEST_P(PackagedLongRunTest, TheTrackStaysLaidAheadWithoutRepeatsAndChangesEnvironmentInOrder) {
    engine::RandomGenerator draws(GetParam());
    TrackRandom::SetSource(&draws);
    ASSERT_TRUE(Upgrades::LoadFile());  // the start-up loads the power-ups' weights before any run
    GameStats::Replace(std::make_unique<UncountedStats>());
    world().CreateGameObject("Game")->AddComponent<Game>();
    world().CreateGameObject("Flypack")->AddComponent<Flypack>();
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    track->Restart();
    const EnvironmentSet& schedule = EnvironmentSet::Active();

    std::vector<int> changes;
    std::vector<const TrackPiece*> layings;  // every chunk as it was laid, in order
    std::set<const TrackPiece*> before;
    float z = 0.0f;
    float headStartUntil = -1.0f;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = static_cast<float>(frame) * kStep;
        float speed = 110.0f + 110.0f * std::min(t / 200.0f, 1.0f);
        if (frame == kHeadStartFrame) {
            track->LayJetpackPieces(z, kHeadStartSpeed * kHeadStartSeconds);
            headStartUntil = t + kHeadStartSeconds;
        }
        if (t < headStartUntil) speed = kHeadStartSpeed;
        if (frame == kFlightFrame) track->LayJetpackPieces(z, kFlightLength);
        z += speed * kStep;
        track->LayTrackPieces(z);
        world().Step(kStep);
        ASSERT_GE(track->trackPieceZ, z + track->aheadDistance) << "frame " << frame;

        std::set<const TrackPiece*> now;
        for (const engine::Ref<TrackPiece>& piece : track->ActiveTrackPieces()) {
            ASSERT_TRUE(now.insert(piece.get()).second)
                << piece->gameObject()->name() << " laid twice, frame " << frame;
            if (!before.contains(piece.get())) layings.push_back(piece.get());
        }
        before = std::move(now);
        if (schedule.curIndex >= 0 && (changes.empty() || changes.back() != schedule.curIndex))
            changes.push_back(schedule.curIndex);
    }
    for (std::size_t i = 1; i < layings.size(); ++i)
        EXPECT_NE(layings[i], layings[i - 1]) << layings[i]->gameObject()->name() << " twice in a row";
    EXPECT_GT(layings.size(), 100u);
    for (const auto& entry : log().entries()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
    // The environments follow the table from the run's start position, one entry per zone.
    ASSERT_GE(changes.size(), 4u);
    for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(changes[i], schedule.randomIndices[(2 * schedule.startIndex + i) % 20]) << "change " << i;
    TrackRandom::SetSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PackagedLongRunTest, ::testing::Values(1u, 7u, 42u, 1234u, 2026u));

}  // namespace
}  // namespace TrackContentTesting
