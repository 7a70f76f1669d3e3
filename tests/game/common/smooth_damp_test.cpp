#include "game/common/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/world.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

class SmoothDampTest : public ::testing::Test {
  protected:
    // One frame of 0.1 s, then the owner's update, as a component would do it in Update.
    template <class Follower>
    void Frames(Follower& follower, int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.1f);
            follower.Update();
        }
    }

    engine::World world;
};

TEST_F(SmoothDampTest, FloatFollowsTheCriticallyDampedCurve) {
    // Reference values of the damped step (smooth time 1 s, from 0 to 10, frames of 0.1 s).
    struct Case {
        int frames;
        float value;
        float speed;
    };
    const Case cases[] = {{1, 0.172634f, 3.275789f}, {5, 2.632682f, 7.367318f}, {20, 9.079365f, 1.473017f}};
    for (const Case& c : cases) {
        SmoothDampFloat follower(0.0f, 1.0f);
        EXPECT_EQ(follower.Target(), 0.0f);
        follower.SetTarget(10.0f);
        Frames(follower, c.frames);
        EXPECT_NEAR(follower.Value(), c.value, 1e-4f) << c.frames;
        EXPECT_NEAR(follower.ValueSpeed(), c.speed, 1e-4f) << c.frames;
    }
}

TEST_F(SmoothDampTest, FloatStandsStillWhileGameTimeDoes) {
    SmoothDampFloat follower(0.0f, 1.0f);
    follower.SetTarget(10.0f);
    world.time().timeScale = 0;
    Frames(follower, 10);
    EXPECT_EQ(follower.Value(), 0.0f);
    world.time().timeScale = 1;
    Frames(follower, 1);
    EXPECT_NEAR(follower.Value(), 0.172634f, 1e-4f);
}

TEST_F(SmoothDampTest, FloatKeepsItsValueWhenTheStepGivesNoNumber) {
    SmoothDampFloat follower(2.0f, 0.5f);
    follower.SetTarget(kInfinity);
    Frames(follower, 3);
    EXPECT_EQ(follower.Value(), 2.0f);
    // Back to a real target: it moves again from where it was.
    follower.SetTarget(4.0f);
    follower.SetValue(2.0f);
    EXPECT_EQ(follower.Value(), 2.0f);
}

TEST_F(SmoothDampTest, SettingTheValueJumpsAndKeepsTheVelocity) {
    SmoothDampFloat follower(0.0f, 1.0f);
    follower.SetTarget(10.0f);
    Frames(follower, 1);
    const float speed = follower.ValueSpeed();
    follower.SetValue(5.0f);
    EXPECT_EQ(follower.Value(), 5.0f);
    EXPECT_EQ(follower.ValueSpeed(), speed);
}

TEST_F(SmoothDampTest, VectorStepsEachAxisOnItsOwn) {
    SmoothDampVector3 follower(glm::vec3(0.0f, 2.0f, 5.0f), 1.0f);
    EXPECT_EQ(follower.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(follower.Target(), glm::vec3(0.0f, 2.0f, 5.0f));
    // x follows the float reference; y gives no number and stays; z sits on its target.
    follower.SetTarget(glm::vec3(10.0f, kInfinity, 5.0f));
    Frames(follower, 5);
    EXPECT_NEAR(follower.Value().x, 2.632682f, 1e-4f);
    EXPECT_NEAR(follower.Velocity().x, 7.367318f, 1e-4f);
    EXPECT_EQ(follower.Value().y, 2.0f);
    EXPECT_EQ(follower.Value().z, 5.0f);
    EXPECT_EQ(follower.Velocity().z, 0.0f);
}

}  // namespace
