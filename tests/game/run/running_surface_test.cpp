// What the runner lands on, the missions that count train roofs, and the distance counters.
#include <filesystem>

#include "engine/device/resources.h"
#include "game/progression/player_info.h"
#include "game/progression/tasks_data.h"
#include "game/progression/tasks_manager.h"
#include "game/run/game_stats.h"
#include "running_fixture.h"

namespace RunningTesting {
namespace {

// Drops the runner onto tagged surfaces in a stepped scene and compares the run position, the
// progress of a train roof mission and the distance counters in GameStats. The landing tests call
// UseTrainRoofMission, add a surface and begin the run; LandOn then steps frames until the runner
// touches down. The distance tests let a run settle, note the counters, step a fixed number of
// frames and compare the growth with speed times time. Resource folder, missions and stats are
// shared through statics and singletons, so the folder is cleared after a test.
class RunningSurfaceTest : public RunningFixture {
  protected:
    void TearDown() override {
        engine::Resources::SetFolder({});
        RunningFixture::TearDown();
    }

    // The shipped missions, on the first set that counts train roofs, in a counted run; returns the
    // mission's place in the set.
    int UseTrainRoofMission() {
        // The profile is first asked for while the folder points at the test data; only then does
        // the folder move to the shipped assets, from which the missions load.
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources");
        PlayerInfo::Instance();
        engine::Resources::SetFolder(std::filesystem::path(ZARVO_ASSETS_DIR) / "Resources");
        TasksData::LoadFiles();
        const auto& sets = TasksData::singleuseTasks();
        for (std::size_t set = 0; set < sets.size(); ++set) {
            for (std::size_t k = 0; k < sets[set].size(); ++k) {
                // The search stops at the first match in set order. A match at place 2 of set 5
                // makes set 5 current and returns 2, so the result is meaningful only while that
                // set stays current.
                if (sets[set][k].type != TaskType::LandOnTrainInRow) continue;
                TasksManager::Instance().SetCurrentTaskSet(static_cast<std::int32_t>(set));
                TasksManager::Instance().SetInRun(true);
                return static_cast<int>(k);
            }
        }
        // ADD_FAILURE marks the test failed but does not leave the function, so a value must still
        // be returned.
        ADD_FAILURE() << "no shipped mission counts train roofs";
        return 0;
    }
    int Progress(int mission) { return TasksManager::Instance().GetTaskInfo(mission).progress; }

    // Drops the runner from just above the surface at `z` and runs until it has landed.
    void LandOn(float top, float z) {
        runner->transform()->SetPosition({0.0f, top + 10.0f, z});
        runner->characterController->Move({0.0f, 0.01f, 0.0f});  // no longer touching where it was
        // Speed left over from an earlier fall must not carry into this drop.
        runner->verticalSpeed = 0.0f;
        // A frame runs before the first check, and both the run state and the controller must
        // report ground. The limit turns a runner that never lands into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 100; ++frame) {
            Frame();
            if (runner->IsGrounded.Value() && runner->characterController->isGrounded()) return;
        }
        ADD_FAILURE() << "the runner did not land";
    }
};

struct LandingCase {
    const char* tag;
    Running::RunPositions position;
    int progress;
};

class RunningLandingTest : public RunningSurfaceTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(RunningLandingTest, ALandingReadsTheSurfaceTag) {
    const LandingCase& landing = GetParam();
    const int mission = UseTrainRoofMission();
    AddSurface(landing.tag, 20.0f, 100.0f, 3000.0f);
    BeginRunning();
    Frame();
    // Starting from ground shows that the later position comes from the landing. Even the Ground
    // case passes through a change, since the fall sets air in between.
    ASSERT_EQ(running->currentRunPosition, Running::RunPositions::ground);
    LandOn(20.0f, 200.0f);
    EXPECT_EQ(running->currentRunPosition, landing.position);
    EXPECT_EQ(Progress(mission), landing.progress);
}

// The tag doubles as the test name, so tags must be unique and hold only characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Tags, RunningLandingTest,
                         ::testing::Values(LandingCase{"HitTrain", Running::RunPositions::train, 1},
                                           LandingCase{"HitMovingTrain", Running::RunPositions::movingTrain,
                                                       1},
                                           LandingCase{"Station", Running::RunPositions::station, 0},
                                           LandingCase{"Ground", Running::RunPositions::ground, 0},
                                           // Another tag leaves the position the fall set.
                                           LandingCase{"Untagged", Running::RunPositions::air, 0}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(RunningSurfaceTest, TrainRoofsCountInARowUntilTheRunnerLandsOnTheGround) {
    const int mission = UseTrainRoofMission();
    AddSurface("HitTrain", 20.0f, 100.0f, 400.0f);
    BeginRunning();
    LandOn(20.0f, 150.0f);
    // A second landing on the same surface still adds one: progress goes 1, 2, and the ground
    // landing below takes it back to 0.
    LandOn(20.0f, 250.0f);
    EXPECT_EQ(Progress(mission), 2);
    LandOn(0.0f, 600.0f);
    EXPECT_EQ(running->currentRunPosition, Running::RunPositions::ground);
    EXPECT_EQ(Progress(mission), 0);
}

struct MetersCase {
    const char* name;
    Running::RunPositions position;
    int trackIndex;
    // A pointer to member lets a case pick the counter that should grow, readable from both the
    // live stats and the earlier copy.
    float GameStats::*lane;
    float GameStats::*surface;
};

class RunningMetersTest : public RunningSurfaceTest, public ::testing::WithParamInterface<MetersCase> {};

TEST_P(RunningMetersTest, GroundedDistanceCountsByLaneAndSurface) {
    const MetersCase& meters = GetParam();
    game->speed = 110.0f;
    BeginRunning();
    Frames(3);
    // Position and lane are set directly, after the run has settled, so no landing or lane change
    // is needed to reach a case.
    running->currentRunPosition = meters.position;
    runner->trackIndex = meters.trackIndex;
    GameStats& stats = GameStats::Instance();
    // This must be a copy. A second reference would follow the live counters and every difference
    // would be zero.
    const GameStats before = stats;
    Frames(10);
    const float distance = 110.0f * kFrame * 10.0f;
    for (float GameStats::*field :
         {&GameStats::metersRunLeftTrack, &GameStats::metersRunCenterTrack, &GameStats::metersRunRightTrack,
          &GameStats::metersRunGround, &GameStats::metersRunStation, &GameStats::metersRunTrain,
          &GameStats::metersFly}) {
        // For LeftGround the left track and ground counters grow by the distance, and the other
        // five, flying included, must stay put.
        const bool counted = field == meters.lane || field == meters.surface;
        EXPECT_NEAR(stats.*field - before.*field, counted ? distance : 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, RunningMetersTest,
    ::testing::Values(MetersCase{"LeftGround", Running::RunPositions::ground, 0,
                                 &GameStats::metersRunLeftTrack, &GameStats::metersRunGround},
                      MetersCase{"CentreStation", Running::RunPositions::station, 1,
                                 &GameStats::metersRunCenterTrack, &GameStats::metersRunStation},
                      MetersCase{"RightTrain", Running::RunPositions::train, 2,
                                 &GameStats::metersRunRightTrack, &GameStats::metersRunTrain},
                      MetersCase{"LeftMovingTrain", Running::RunPositions::movingTrain, 0,
                                 &GameStats::metersRunLeftTrack, &GameStats::metersRunTrain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningSurfaceTest, InTheAirDistanceCountsAsFlying) {
    game->speed = 110.0f;
    BeginRunning();
    Frames(3);
    GameStats& stats = GameStats::Instance();
    const float flownBefore = stats.metersFly;
    const float laneBefore = stats.metersRunCenterTrack;
    const float groundBefore = stats.metersRunGround;
    running->HandleSwipe(SwipeDir::Up);
    int airborne = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        if (running->currentRunPosition == Running::RunPositions::air) ++airborne;
    }
    // Demands a real jump; with no airborne frames the flying check would compare zero with zero.
    ASSERT_GT(airborne, 20);
    EXPECT_NEAR(stats.metersFly - flownBefore, 110.0f * kFrame * static_cast<float>(airborne), 1e-3f);
    // With 25 airborne frames, flying gets 25 frames of distance and the lane the other 5; a frame
    // never counts for both.
    EXPECT_NEAR(stats.metersRunCenterTrack - laneBefore, 110.0f * kFrame * static_cast<float>(30 - airborne),
                1e-3f);
    EXPECT_NEAR(stats.metersRunGround - groundBefore, stats.metersRunCenterTrack - laneBefore, 1e-3f);
}

}  // namespace
}  // namespace RunningTesting
