// The jetpack exhaust and its clouds, the spring-shoe particles and cloud, and the dizzy stars: clouds
// follow the model's anchors while on and are left behind in place when turned off.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/game/runner/effects_fixture.h"

namespace {

using EffectsTesting::EffectsFixture;
using EffectsTesting::kFrame;

class EffectsParticlesTest : public EffectsFixture {
  protected:
    void SetUp() override {
        // The base SetUp must run first: MakeEffects needs its world, and Initialize needs its
        // model and anchors.
        EffectsFixture::SetUp();
        MakeEffects().Initialize(model);
        // The camera flies forward at 100 units a second.
        mover->perFrame = 100.0f * kFrame;
        // Moves the rig once, 2 units forward, so the camera is already in motion when a test
        // begins.
        Frame();
    }

    // One set of particles with the clouds that follow the model while it is on.
    struct ParticleSet {
        const char* name;
        std::function<void(bool)> setActive;
        engine::GameObject* particles;
        std::vector<ParticleFollow*> clouds;
        // anchors[i] belongs to clouds[i]. The tests index both lists by the size of clouds, so
        // the two must have the same length and order.
        std::vector<engine::Transform*> anchors;
        // The drift per frame while turning off, as y per z.
        float driftYPerZ;
        // Whether the particle object is still active once the turn-off time has passed.
        bool particlesShownAfterOff;
    };

    // Copies the fixture's current pointers, so it has to be called after SetUp and again after
    // another MakeEffects. The lambdas hold `this` and must not outlive the test.
    std::vector<ParticleSet> Sets() {
        return {
            {"jetpack",
             [this](bool on) { effects->SetRightAndLeftParticlesActive(on); },
             effects->flypackParticles.get(),
             {cloudL, cloudR},
             {cloudAnchorL, cloudAnchorR},
             -2.5f,
             false},
            {"spring shoes",
             [this](bool on) { effects->SetSpringJumpParticlesActive(on); },
             effects->springJumpParticles.get(),
             {springCloud},
             {springAnchor},
             -0.5f,
             true},
        };
    }

    // Moves the anchors of both sets, whichever one is being tested. The shift adds up over calls:
    // the second set starts with its anchor already 40 further on.
    void MoveAnchors(float z) {
        for (engine::Transform* anchor : {cloudAnchorL, cloudAnchorR, springAnchor}) {
            glm::vec3 at = anchor->position();
            at.z += z;
            anchor->SetPosition(at);
        }
    }

    // Leaves x unchecked; only height and distance along the track have to match after a single
    // frame.
    static void ExpectAtAnchorHeightAndDistance(const ParticleFollow& cloud,
                                                const engine::Transform& anchor) {
        EXPECT_FLOAT_EQ(cloud.transform()->position().y, anchor.position().y);
        EXPECT_FLOAT_EQ(cloud.transform()->position().z, anchor.position().z);
    }
};

TEST_F(EffectsParticlesTest, SetUpPointsTheCloudsAtTheAnchorsAndHangsTheStarsHiddenAboveTheHead) {
    EXPECT_EQ(cloudL->Target.get(), cloudAnchorL);
    EXPECT_EQ(cloudR->Target.get(), cloudAnchorR);
    EXPECT_EQ(springCloud->Target.get(), springAnchor);
    engine::Transform* stars = dizzy->transform();
    // With a local position of zero the stars sit exactly on the anchor, 22 units up, and a scale
    // of 1 shows that reparenting did not distort them.
    EXPECT_EQ(stars->parent(), stumbleAnchor);
    EXPECT_EQ(stars->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(stars->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(dizzy->gameObject()->activeSelf());
    for (const ParticleFollow* cloud : {cloudL, cloudR, springCloud})
        EXPECT_FALSE(cloud->gameObject()->activeSelf()) << cloud->gameObject()->name();
}

TEST_F(EffectsParticlesTest,
       TurnedOffTheCloudsStayBehindAndTheParticlesGoAfterFifteenHundredthsThenOnReattaches) {
    for (const ParticleSet& set : Sets()) {
        SCOPED_TRACE(set.name);
        set.setActive(true);
        EXPECT_TRUE(set.particles->activeSelf());
        // The followers move during the step, so positions can be compared only after a frame.
        Frame();
        for (std::size_t i = 0; i < set.clouds.size(); ++i) {
            EXPECT_TRUE(set.clouds[i]->gameObject()->activeSelf());
            EXPECT_TRUE(set.clouds[i]->enabled());
            ExpectAtAnchorHeightAndDistance(*set.clouds[i], *set.anchors[i]);
        }

        set.setActive(false);
        // Taken straight after the switch, before another frame can move the clouds.
        std::vector<glm::vec3> left;
        for (const ParticleFollow* cloud : set.clouds) {
            // Only the follow component is switched off. The cloud's object stays active, which is
            // what leaves it visible in place.
            EXPECT_FALSE(cloud->enabled());
            left.push_back(cloud->transform()->position());
        }
        const glm::vec3 before = set.particles->transform()->position();
        // A cloud that still followed would now jump 40 units forward and fail the comparison with
        // `left`.
        MoveAnchors(40.0f);
        Frames(5);  // 0.1 s: still drifting down and forward with the camera
        const glm::vec3 drift = set.particles->transform()->position() - before;
        EXPECT_TRUE(set.particles->activeSelf());
        // The ratio below has meaning only when there is forward drift to divide by.
        EXPECT_GT(drift.z, 0.0f);
        EXPECT_NEAR(drift.y / drift.z, set.driftYPerZ, 1e-3f);
        // Eight frames in all, 8 * 0.02 = 0.16 s. The exhaust must now be hidden, while the
        // spring-shoe particles stay shown.
        Frames(3);  // past 0.15 s
        EXPECT_EQ(set.particles->activeSelf(), set.particlesShownAfterOff);
        for (std::size_t i = 0; i < set.clouds.size(); ++i) {
            EXPECT_TRUE(set.clouds[i]->gameObject()->activeSelf()) << "left in place, still shown";
            EXPECT_EQ(set.clouds[i]->transform()->position(), left[i]);
        }

        set.setActive(true);
        // The anchors are 40 units further on by now, so one frame has to bring the clouds all the
        // way to them.
        Frame();
        EXPECT_TRUE(set.particles->activeSelf());
        for (std::size_t i = 0; i < set.clouds.size(); ++i) {
            EXPECT_TRUE(set.clouds[i]->enabled());
            ExpectAtAnchorHeightAndDistance(*set.clouds[i], *set.anchors[i]);
        }
    }
}

TEST_F(EffectsParticlesTest, TurningTheJetpackBackOnWhileItGoesKeepsTheExhaust) {
    effects->SetRightAndLeftParticlesActive(true);
    Frame();
    effects->SetRightAndLeftParticlesActive(false);
    // 0.06 s, well inside the 0.15 s turn-off.
    Frames(3);
    effects->SetRightAndLeftParticlesActive(true);
    // Another 0.4 s, long enough for a turn-off that was still pending to have hidden the exhaust.
    Frames(20);
    EXPECT_TRUE(effects->flypackParticles->activeSelf());
    EXPECT_TRUE(cloudL->enabled());
    EXPECT_TRUE(cloudR->enabled());
}

TEST_F(EffectsParticlesTest, TheDizzyStarsSpinWhileOnWithoutRestartingAndHideWhenOff) {
    effects->SetStumbleActive(true);
    EXPECT_TRUE(dizzy->gameObject()->activeSelf());
    EXPECT_TRUE(dizzy->IsPlaying("xuanyun"));
    // 0.2 s into a clip of 1 s, so the time has not wrapped back towards 0.
    Frames(10);
    const float time = dizzy->GetState("xuanyun")->time();
    // With a time of 0 the next comparison would pass even if the second call restarted the clip.
    ASSERT_GT(time, 0.0f);
    effects->SetStumbleActive(true);
    EXPECT_FLOAT_EQ(dizzy->GetState("xuanyun")->time(), time);

    effects->SetStumbleActive(false);
    EXPECT_FALSE(dizzy->IsPlaying("xuanyun"));
    EXPECT_FALSE(dizzy->gameObject()->activeSelf());
}

}  // namespace
