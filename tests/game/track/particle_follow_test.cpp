// A particle follower takes its target's height and distance at once and eases sideways toward it; a
// sideways step that gives no number leaves it where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/track/particle_follow.h"

namespace {

// Seconds per step. The follower's tween time of 0.1 is five such frames, so waits of 50 or 60
// frames leave ample time to settle.
constexpr float kFrame = 0.02f;

class ParticleFollowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        world_ = std::make_unique<engine::World>();
        target = world_->CreateGameObject("Anchor")->transform();
        target->SetPosition({10.0f, 5.0f, 100.0f});
        engine::GameObject* cloud = world_->CreateGameObject("Cloud");
        // The follower hides its object as soon as it is added, so tests that want it to move call
        // Show first.
        follower = cloud->AddComponent<ParticleFollow>();
        follower->Target.Reset(target);
        follower->TweenTime = 0.1f;
    }
    void TearDown() override {
        // The world goes before the singletons are reset, the reverse of the order in SetUp, so
        // its objects are not torn down after the state they may use.
        world_.reset();
        engine::Log::SetConsoleEnabled(true);
        engine::Singletons::ResetAll();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(kFrame);
    }
    glm::vec3 At() const { return follower->transform()->position(); }
    void Show() { follower->gameObject()->SetActive(true); }

    std::unique_ptr<engine::World> world_;
    engine::Transform* target = nullptr;
    ParticleFollow* follower = nullptr;
};

TEST_F(ParticleFollowTest, ItHidesWhenItWakesThenTakesHeightAndDistanceAtOnceAndEasesSideways) {
    EXPECT_FALSE(follower->gameObject()->activeSelf());
    Show();
    Frames(1);
    EXPECT_EQ(At().y, 5.0f);
    EXPECT_EQ(At().z, 100.0f);
    const float first = At().x;
    EXPECT_GT(first, 0.0f);
    // After one frame x lies strictly between its start at 0 and the target at 10, which rules out
    // both a jump and standing still.
    EXPECT_LT(first, 10.0f);
    Frames(2);
    EXPECT_GT(At().x, first);
    EXPECT_GT(follower->velocity, 0.0f);
    Frames(50);
    EXPECT_NEAR(At().x, 10.0f, 1e-2f);
}

TEST_F(ParticleFollowTest, ASidewaysStepWithoutANumberKeepsXAndStartsTheEasingAfresh) {
    // A target x that is not a number, and one so far off that the step gives none (its velocity
    // overflows on the way).
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    Show();
    for (float x : bad) {
        SCOPED_TRACE(x);
        target->SetPosition({10.0f, 5.0f, 100.0f});
        // Three good frames give the follower a sideways speed, so the zero expected after the bad
        // step is a real reset.
        Frames(3);
        const float kept = At().x;
        ASSERT_TRUE(std::isfinite(kept));
        target->SetPosition({x, 7.0f, 120.0f});
        Frames(1);
        EXPECT_EQ(At().x, kept);
        EXPECT_EQ(At().y, 7.0f);
        EXPECT_EQ(At().z, 120.0f);
        // A speed that is not a number would spoil each later step, even with a good target, so
        // the speed is dropped along with the step.
        EXPECT_EQ(follower->velocity, 0.0f);

        target->SetPosition({-10.0f, 7.0f, 130.0f});
        Frames(1);
        EXPECT_TRUE(std::isfinite(At().x));
        // The new target lies to the left. Moving left in the very first frame shows that no
        // rightward speed was carried over.
        EXPECT_LT(At().x, kept);
        Frames(60);
        EXPECT_NEAR(At().x, -10.0f, 1e-2f);
    }
}

TEST_F(ParticleFollowTest, SwitchingItOffOrOnDropsTheEasingSpeedAndOffItStaysPut) {
    Show();
    Frames(3);
    ASSERT_NE(follower->velocity, 0.0f);
    follower->SetEnabled(false);
    EXPECT_EQ(follower->velocity, 0.0f);
    const glm::vec3 left = At();
    target->SetPosition({-30.0f, 9.0f, 300.0f});
    Frames(5);
    EXPECT_EQ(At(), left);

    // A speed planted while the follower is off shows that switching on clears it too, not just
    // switching off.
    follower->velocity = 42.0f;
    follower->SetEnabled(true);
    EXPECT_EQ(follower->velocity, 0.0f);
    Frames(1);
    // The target moved while the follower was off. It eases toward the new x from where it stayed,
    // but takes the new distance in a single frame.
    EXPECT_LT(At().x, left.x);
    EXPECT_EQ(At().z, 300.0f);
}

}  // namespace
