// The chaser following the runner: lane and ground height, stairs, its copies of the runner's jumps and
// rolls, and its subscriptions to the runner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chaser_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/runner/guard_switch_lane.h"

namespace ChaserTesting {
namespace {

class ChaserFollowTest : public ChaserFixture {
  protected:
    glm::vec3 At() { return chaser().transform()->position(); }
    float RunnerJumpSpeed() { return runner().CalculateJumpVerticalSpeed(); }
};

// The chaser's z is exact within one frame, 300 - 10 = 290, while x is eased. After one frame x
// must have left 0 but still be short of 15, and after a second it must have arrived at 20.
TEST_F(ChaserFollowTest, FollowsTheLaneWithAShortLagAndStaysItsDistanceBehind) {
    PlaceRunner({20.0f, 0.0f, 300.0f});
    Frames(1);
    EXPECT_GT(At().x, 0.0f);
    EXPECT_LT(At().x, 15.0f);
    EXPECT_FLOAT_EQ(At().z, 290.0f);
    Seconds(1.0f);
    EXPECT_NEAR(At().x, 20.0f, 0.01f);
}

TEST_F(ChaserFollowTest, FollowsWhereTheRunnerStandsNotItsPlaceAcrossTheTrack) {
    // The runner's own x counts from the left lane marker (at -20 here): the middle lane is 20 across the
    // track and 0 in the world.
    PlaceRunner({0.0f, 0.0f, 300.0f});
    runner().x = 20.0f;
    chaser().SetEnabled(false);
    chaser().SetEnabled(true);
    // The runner's transform is at x 0 while its own x says 20. A chaser that followed the field
    // would settle at 20 and miss this check by far.
    Seconds(1.0f);
    EXPECT_NEAR(At().x, 0.0f, 0.01f);
}

TEST_F(ChaserFollowTest, ARunnerJumpIsCopiedWhereTheRunnerJumped) {
    struct Case {
        const char* what;
        bool close;
        float distance;
        int reports;  // GuardJump counts only while the chaser is close
    };
    // At speed 100 the expected delays are 10 / 100 = 0.1 s when close and 50 / 100 = 0.5 s when
    // far.
    for (const Case& c : {Case{"close", true, 10.0f, 1}, Case{"far", false, 50.0f, 0}}) {
        SCOPED_TRACE(c.what);
        // Rebuilds the world so that each case starts with no reports and no pending copy. The
        // framework's own SetUp and TearDown still pair up around the body.
        TearDown();
        SetUp();
        chaser().Restart(c.close);
        ASSERT_FLOAT_EQ(chaser().distanceToCharacter, c.distance);
        clips().ClearCalls();
        const double start = engine::Time::time();
        const double delay = c.distance / game().speed;
        runner().NotifyOnJump();
        EXPECT_EQ(guardJumpReports(), c.reports);

        // Step until the copy starts; it starts in the first frame past the delay.
        while (Started(AnimationVerb::Play).empty() && engine::Time::time() - start < delay + 1.0) Frames(1);
        const double startedAfter = engine::Time::time() - start;
        EXPECT_GE(startedAfter, delay - 1e-4);
        // The clock moves in whole frames, so the copy may start up to one frame late. The small
        // extra margin takes up rounding.
        EXPECT_LT(startedAfter, delay + kFrame + 1e-4);
        EXPECT_EQ(Started(AnimationVerb::Play), Names{"Guard_jump"});
        const std::vector<engine::AnimationCall> queued = clips().CallsOf(AnimationVerb::CrossFadeQueued);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].name, "Guard_Run");
        EXPECT_FLOAT_EQ(queued[0].fadeLength, 0.2f);
        EXPECT_FLOAT_EQ(chaser().verticalSpeed, 0.7f * RunnerJumpSpeed());

        // Up under its own gravity and back on the ground, the apex of 70 % of the runner's take-off.
        const float speed = 0.7f * RunnerJumpSpeed();
        float apex = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            apex = std::max(apex, At().y);
        }
        // Thrown up at speed v against gravity g, the chaser rises v * v / (2 * g). Stepping in
        // frames misses the exact peak, hence the wide tolerance.
        EXPECT_NEAR(apex, speed * speed / (2.0f * chaser().gravity), 1.5f);
        EXPECT_FLOAT_EQ(At().y, 0.0f);
    }
}

TEST_F(ChaserFollowTest, ARollOrALeftRollBarrierPressesTheChaserDownAfterTheSameDelayWithoutAClip) {
    struct Case {
        const char* what;
        std::function<void(Character&)> raise;
    };
    const Case cases[] = {
        {"roll", [](Character& r) { r.NotifyOnRoll(); }},
        {"roll barrier left", [](Character& r) { r.OnRollGuard.Invoke(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        clips().ClearCalls();
        c.raise(runner());
        // 0.1 s less one frame is 5 frames, just before the delay of 10 / 100 s runs out. The two
        // frames below bring it to 7, about 0.117 s, which is past it.
        Seconds(0.1f - kFrame);  // 10 behind at 100 a second
        EXPECT_FLOAT_EQ(chaser().verticalSpeed, 0.0f);
        Frames(2);
        // The press down uses the runner's full take-off speed, unlike the copied jump, which
        // takes 70 % of it.
        EXPECT_FLOAT_EQ(chaser().verticalSpeed, -RunnerJumpSpeed());
        EXPECT_FLOAT_EQ(At().y, 0.0f);
        EXPECT_TRUE(clips().calls().empty());
    }
}

TEST_F(ChaserFollowTest, OnStairsTheChaserStandsOnTheStairHeightAtItsOwnPlace) {
    auto* stair = world().CreateGameObject("Stair")->AddComponent<RampStair>();
    running().inStair = true;
    running().tunnel.Reset(stair);
    ASSERT_TRUE(runner().isStairing());
    runner().lastGroundedY = 0.0f;
    for (float runnerZ : {100.0f, 140.0f}) {
        PlaceRunner({0.0f, 0.0f, runnerZ});
        Frames(1);
        // The ramp is read at the chaser's z, not the runner's: (100 - 10) * 0.5 = 45, then (140 -
        // 10) * 0.5 = 65. That 65 is also where the easing below starts from.
        EXPECT_FLOAT_EQ(At().y, (runnerZ - 10.0f) * stair->slope) << "runner at " << runnerZ;
    }
    // Off the stair it eases toward the runner's ground again.
    running().inStair = false;
    runner().lastGroundedY = 80.0f;
    Frames(1);
    EXPECT_GT(At().y, 65.0f);
    EXPECT_LT(At().y, 80.0f);
    Seconds(2.0f);
    EXPECT_NEAR(At().y, 80.0f, 0.05f);
}

TEST_F(ChaserFollowTest, AGroundHeightThatIsNoNumberCountsAsZero) {
    // Enabling after the height is set makes the chaser start at 30, so the exact check one frame
    // later holds without waiting for the easing.
    chaser().SetEnabled(false);
    runner().lastGroundedY = 30.0f;
    chaser().SetEnabled(true);
    Frames(1);
    ASSERT_FLOAT_EQ(At().y, 30.0f);
    runner().lastGroundedY = std::numeric_limits<float>::quiet_NaN();
    Frames(1);
    EXPECT_FLOAT_EQ(chaser().lastGroundedSmooth, 0.0f);
    // A NaN kept in the smoothed height would spread through each later frame, so the height is
    // checked again after a second.
    Seconds(1.0f);
    EXPECT_TRUE(std::isfinite(At().y));
    EXPECT_FLOAT_EQ(At().y, 0.0f);
}

TEST_F(ChaserFollowTest, EnablingAgainKeepsOneSubscriptionToEachRunnerEvent) {
    Character& r = runner();
    // The base counts are taken while the chaser is disabled, so subscriptions held by others do
    // not matter.
    chaser().SetEnabled(false);
    const std::size_t jump = r.OnJump.count();
    const std::size_t roll = r.OnRoll.count();
    const std::size_t rollBarrier = r.OnRollGuard.count();
    const std::size_t lane = r.OnChangeTrack.count();
    for (bool enabled : {true, false, true}) {
        chaser().SetEnabled(enabled);
        const std::size_t extra = enabled ? 1 : 0;
        EXPECT_EQ(r.OnJump.count(), jump + extra);
        EXPECT_EQ(r.OnRoll.count(), roll + extra);
        EXPECT_EQ(r.OnRollGuard.count(), rollBarrier + extra);
        EXPECT_EQ(r.OnChangeTrack.count(), lane + extra);
    }
    clips().ClearCalls();
    r.NotifyOnJump();
    // 0.2 s covers the 0.1 s delay. A doubled subscription would show up here as a second
    // Guard_jump.
    Seconds(0.2f);
    EXPECT_EQ(Started(AnimationVerb::Play), Names{"Guard_jump"});
}

// The follower takes x and y from the runner's transform and keeps its own z at 42, although the
// runner is at 500.
TEST_F(ChaserFollowTest, TheLaneFollowerKeepsItsOwnDistanceAlongTheTrack) {
    engine::GameObject* follower = world().CreateGameObject("DogLane");
    follower->transform()->SetPosition({0.0f, 0.0f, 42.0f});
    auto* lane = follower->AddComponent<GuardSwitchLane>();
    lane->character.Reset(runner().transform());
    runner().transform()->SetPosition({-20.0f, 7.0f, 500.0f});
    Frames(1);
    const glm::vec3 at = follower->transform()->position();
    EXPECT_FLOAT_EQ(at.x, -20.0f);
    EXPECT_FLOAT_EQ(at.y, 7.0f);
    EXPECT_FLOAT_EQ(at.z, 42.0f);
}

}  // namespace
}  // namespace ChaserTesting
