// The on-foot state's swipes, fatal hits, stumbles and the order of its frame step.
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "running_fixture.h"

namespace RunningTesting {
namespace {

using HandleType = PClient::SingleRaceHandleData::Type;

class RunningControlsTest : public RunningFixture {
  protected:
    // The order matters to the callers: they expect the left change before the right one, and the
    // recorded race handles in this same sequence.
    void SwipeAll() {
        for (SwipeDir swipe : {SwipeDir::Up, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right})
            running->HandleSwipe(swipe);
    }
};

struct LaneCase {
    const char* name;
    float speed;
    float duration;  // seconds per lane
};

class RunningLaneTest : public RunningControlsTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(RunningLaneTest, SwipesJumpRollAndChangeLanesOverAFixedDistance) {
    game->speed = GetParam().speed;
    BeginRunning();
    // The routine's first step runs in this frame, so the swipes arrive with the state already
    // entered.
    Frame();
    SwipeAll();
    // None must add no jump, roll or lane change to the counts below.
    running->HandleSwipe(SwipeDir::None);
    EXPECT_EQ(runner->jumps, 1);
    EXPECT_EQ(runner->rolls, 1);
    ASSERT_EQ(runner->changes.size(), 2u);
    EXPECT_EQ(runner->changes[0].first, -1);
    EXPECT_EQ(runner->changes[1].first, 1);
    EXPECT_NEAR(runner->changes[0].second, GetParam().duration, 0.005f);
    EXPECT_NEAR(runner->changes[1].second, GetParam().duration, 0.005f);
}

// Both durations come from a lane distance of about 30 units: 30 / 110 is 0.273 and 30 / 220 is
// 0.136, each within the 0.005 tolerance.
INSTANTIATE_TEST_SUITE_P(Speeds, RunningLaneTest,
                         ::testing::Values(LaneCase{"Start", 110.0f, 0.27f}, LaneCase{"Top", 220.0f, 0.14f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningControlsTest, InARaceEverySwipeIsAlsoRecorded) {
    auto* race = world().CreateGameObject("Race")->AddComponent<RecordingRace>();
    // The manager is in place before the mode changes, so the empty list below is due to the mode
    // and not to a missing manager.
    game->UseRaceManager(race);
    SwipeAll();
    EXPECT_TRUE(race->handles.empty()) << "the endless mode records nothing";

    // From here the state treats the run as a race; the same four swipes now leave handles.
    game->SetGameManager(false);
    SwipeAll();
    running->HandleSwipe(SwipeDir::None);
    EXPECT_EQ(race->handles, (std::vector<HandleType>{HandleType::SwipeUp, HandleType::SwipeDown,
                                                      HandleType::SwipeLeft, HandleType::SwipeRight}));
    // Two rounds of swipes, one in each mode, so recording comes on top of the moves and does not
    // replace them.
    EXPECT_EQ(runner->jumps, 2);
    EXPECT_EQ(runner->changes.size(), 4u);
}

TEST_F(RunningControlsTest, ARaceWithoutItsManagerStillMovesTheRunner) {
    // No race manager was handed over here: the recording has to be skipped while the moves still
    // go through.
    game->SetGameManager(false);
    SwipeAll();
    EXPECT_EQ(runner->jumps, 1);
    EXPECT_EQ(runner->rolls, 1);
}

struct HitCase {
    BasePlayer::CriticalHitType type;
    // Expected calls to the camera's Shake; zero only for the fall into water.
    int shakes;
};

class RunningHitTest : public RunningControlsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RunningHitTest, AFatalHitShakesTheCameraUnlessInWaterThenDies) {
    // Called without BeginRunning, so the hit is handled even when the state's routine has never
    // stepped.
    running->HandleCriticalHit(GetParam().type);
    EXPECT_EQ(camera->shakes, GetParam().shakes);
    EXPECT_EQ(game->deaths, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, RunningHitTest,
                         ::testing::Values(HitCase{BasePlayer::CriticalHitType::HitObstacle, 1},
                                           HitCase{BasePlayer::CriticalHitType::MovingTrain, 1},
                                           HitCase{BasePlayer::CriticalHitType::DoubleStumble, 1},
                                           HitCase{BasePlayer::CriticalHitType::None, 1},
                                           HitCase{BasePlayer::CriticalHitType::FallIntoWater, 0}),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.type)); });

TEST_F(RunningControlsTest, EveryStumbleShakesTheCamera) {
    // Raised on the runner and not on the state: the shake has to arrive through the stumble
    // notification, again with no routine running.
    for (int i = 0; i < 2; ++i)
        runner->NotifyOnStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                                BasePlayer::StumbleVerticalHit::Middle, "barrier");
    EXPECT_EQ(camera->shakes, 2);
}

TEST_F(RunningControlsTest, EachFrameLaysTrackReadsControlsAndCountsMeters) {
    auto* hitVolume = runner->gameObject()->AddComponent<engine::CapsuleCollider>();
    hitVolume->isTrigger = true;
    // The hit volume and the camera start switched off, so finding them enabled later shows that
    // entering the state turned them on.
    hitVolume->SetEnabled(false);
    runner->characterCollider.Reset(hitVolume);
    camera->SetEnabled(false);
    game->speed = 150.0f;
    BeginRunning();
    Frames(4);
    EXPECT_TRUE(hitVolume->enabled());
    EXPECT_TRUE(camera->enabled());
    // Four frames give four calls, so the routine's first step both enters the state and does a
    // full frame's work.
    EXPECT_EQ(game->laid, 4);
    EXPECT_EQ(game->controlsRead, 4);
    EXPECT_EQ(game->metersUpdated, 4);
    // The frame step must leave the speed as the game set it.
    EXPECT_FLOAT_EQ(game->speed, 150.0f);
}

}  // namespace
}  // namespace RunningTesting
