/*
 * Checks a tracker of real time and frame length that keeps going when the game's time scale is
 * zero. A static read creates it when there is none, and world steps then drive it. The singletons
 * are reset around each test.
 */
#include "game/common/real_time_tracker.h"

#include <gtest/gtest.h>

#include "engine/core/singletons.h"
#include "engine/core/world.h"

namespace {

class RealTimeTrackerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override { engine::Singletons::ResetAll(); }

    engine::World world;
};

TEST_F(RealTimeTrackerTest, CreatedOnFirstReadOnAPersistentObject) {
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(RealTimeTracker::time(), 0.5f);
    // The half second passed before the tracker existed, so it shows in the time, but there is no
    // frame length yet.
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0.0f);
    engine::GameObject* host = world.Find("_RealTimeTracker");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->scene(), -1);
    RealTimeTracker::time();
    EXPECT_EQ(world.FindObjectsOfType<RealTimeTracker>().size(), 1u);
}

TEST_F(RealTimeTrackerTest, RunsWhileTheGameIsPausedAndClampsLongFrames) {
    // This read creates the tracker before the first frame, so that frame already has a length.
    RealTimeTracker::time();
    world.time().timeScale = 0;
    struct Case {
        float frame;
        float delta;
    };
    // Only the frame length is capped, at 1: after the 3 s frame the delta is 1, while the time
    // has grown by the full 3 to 3.35.
    const Case cases[] = {{0.1f, 0.1f}, {0.25f, 0.25f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
    float expectedTime = 0;
    for (const Case& c : cases) {
        world.Step(c.frame);
        expectedTime += c.frame;
        EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), c.delta) << c.frame;
        EXPECT_FLOAT_EQ(RealTimeTracker::time(), expectedTime) << c.frame;
    }
    EXPECT_EQ(engine::Time::time(), 0.0f);
}

TEST_F(RealTimeTrackerTest, ADestroyedTrackerIsReplacedOnTheNextRead) {
    RealTimeTracker::time();
    world.Destroy(world.Find("_RealTimeTracker"));
    world.Step(1.0f);
    // The replacement carries on from the real time already passed and does not start again at
    // zero.
    EXPECT_FLOAT_EQ(RealTimeTracker::time(), 1.0f);
    EXPECT_NE(world.Find("_RealTimeTracker"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<RealTimeTracker>().size(), 1u);
}

}  // namespace
