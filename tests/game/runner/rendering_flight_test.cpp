// The jetpack and spring-shoe clip sets, the head start's take-off and the end of a run mid-flight,
// against the recording clip player and recording model, effects and camera.
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "rendering_fixture.h"

namespace RenderingTesting {
namespace {

class RenderingFlightTest : public RenderingFixture {
  protected:
    // The names the set's lists now hold.
    Strings Set() {
        const RacePlayerRendering::Animations& a = rendering().animations;
        // First name of each list, in the order every expected set below uses: run, left dodge,
        // right dodge, hangtime, head start. at() throws on an empty list, so a set that was not
        // filled fails the test instead of reading past the end.
        return {a.RUN.at(0), a.DODGE_LEFT.at(0), a.DODGE_RIGHT.at(0), a.HANGTIME.at(0),
                a.TURBO_HEADSTART.at(0)};
    }
};

TEST_F(RenderingFlightTest, TheJetpackSwapsInItsSetAndItsEndRestoresTheRideAndTheRunningSet) {
    // Before any flight the head-start entry holds the running set's right dodge.
    const Strings running{"run", "dodgeLeft", "dodgeRight", "hangtime", "dodgeRight"};
    EXPECT_EQ(Set(), running);

    flypack().OnStart.Invoke(true);
    // The jetpack has no hangtime list of its own, so that entry keeps the running clip while the
    // other four change.
    EXPECT_EQ(Set(), (Strings{"jetpackRun", "jetpackDodgeLeft", "jetpackDodgeRight", "hangtime",
                              "jetpackDodgeRight"}));
    EXPECT_EQ(model().calls, (Strings{"HideMoto"}));
    EXPECT_TRUE(model().meshFlypack->enabled());
    EXPECT_EQ(effects().calls, (Strings{"jetpack on"}));
    EXPECT_EQ(Calls(), (Strings{"CrossFade jetpackRun 0.3"}));

    for (const bool helmet : {false, true}) {
        SCOPED_TRACE(helmet ? "helmet" : "no helmet");
        game().Attachment().HHelmet()->SetActive(helmet);
        game().flying = true;
        // Starts the flight again in each round, so that the stop below has a jetpack set to undo.
        // The records are cleared after it and hold just what the stop causes.
        flypack().OnStart.Invoke(false);
        model().calls.clear();
        effects().calls.clear();
        flypackParticles().SetLocalScale({1.0f, 1.0f, 4.0f});  // stretched by a take-off
        clips().ClearCalls();
        flypack().OnStop.Invoke();
        // The stop puts four lists back but leaves the head-start entry on the jetpack clip, so
        // the last name differs from the set at the top of the test.
        EXPECT_EQ(Set(), (Strings{"run", "dodgeLeft", "dodgeRight", "hangtime", "jetpackDodgeRight"}));
        EXPECT_FALSE(model().meshFlypack->enabled());
        Strings modelCalls{"ChangeMotoOfPlayByPlayerInfo"};
        // An active helmet adds one call, after the ride has been changed back.
        if (helmet) modelCalls.push_back("OnHHelmetStart");
        EXPECT_EQ(model().calls, modelCalls);
        EXPECT_EQ(effects().calls, (Strings{"jetpack off"}));
        EXPECT_EQ(flypackParticles().localScale(), rendering().effectInitScale);
        // Still in jetpack mode when the flight's end is announced: the hangtime plays at once.
        EXPECT_EQ(Calls(), (Strings{"Play hangtime"}));
    }
}

TEST_F(RenderingFlightTest, TheSpringShoesSwapInTheirSetWithoutTouchingTheRide) {
    springJump().OnStart.Invoke();
    // The spring set brings its own hangtime clip, unlike the jetpack, and leaves the head-start
    // entry alone.
    EXPECT_EQ(Set(),
              (Strings{"springRun", "springDodgeLeft", "springDodgeRight", "springHangtime", "dodgeRight"}));
    EXPECT_EQ(effects().calls, (Strings{"spring on"}));
    EXPECT_EQ(Calls(), (Strings{"CrossFade springRun 0.3"}));

    clips().ClearCalls();
    springJump().OnHangtime.Invoke();
    EXPECT_EQ(Calls(), (Strings{"CrossFade springHangtime 0.2"}));
    EXPECT_EQ(effects().calls, (Strings{"spring on", "spring off"}));

    game().Attachment().HHelmet()->SetActive(true);
    clips().ClearCalls();
    effects().calls.clear();
    springJump().OnStop.Invoke();
    EXPECT_EQ(Set(), (Strings{"run", "dodgeLeft", "dodgeRight", "hangtime", "dodgeRight"}));
    // The hangtime already switched the spring particles off; the stop asks for it again without
    // checking.
    EXPECT_EQ(effects().calls, (Strings{"spring off"}));
    // The model's record has not been cleared since the test began, so this single entry also
    // shows that neither the start nor the stop hid or changed the ride.
    EXPECT_EQ(model().calls, (Strings{"OnHHelmetStart"}));
    // The game does not report spring-jump mode here, so the hangtime fades in over 0.3. With a
    // mode still on, as in the jetpack test above, it is played at once.
    EXPECT_EQ(Calls(), (Strings{"CrossFade hangtime 0.3"}));
}

TEST_F(RenderingFlightTest, SwappingSetsRefillsTheNameListsInTheirOwnStorage) {
    const RacePlayerRendering::Animations& a = rendering().animations;
    // Addresses of the lists' elements. They stay the same as long as a refill reuses the buffer
    // and change if a list is replaced by a new one.
    const auto storage = [&a] {
        return std::vector<const std::string*>{a.RUN.data(), a.DODGE_LEFT.data(), a.DODGE_RIGHT.data(),
                                               a.HANGTIME.data()};
    };
    // A warm-up round through both sets lets each list grow to the larger size it needs, such as
    // two names for the running set's run list against one for the spring set's. The addresses are
    // taken after that.
    springJump().OnStart.Invoke();
    springJump().OnStop.Invoke();
    const std::vector<const std::string*> kept = storage();
    for (int jump = 0; jump < 2; ++jump) {
        SCOPED_TRACE(jump);
        springJump().OnStart.Invoke();
        EXPECT_EQ(Set(), (Strings{"springRun", "springDodgeLeft", "springDodgeRight", "springHangtime",
                                  "dodgeRight"}));
        EXPECT_EQ(storage(), kept);
        springJump().OnStop.Invoke();
        EXPECT_EQ(Set(), (Strings{"run", "dodgeLeft", "dodgeRight", "hangtime", "dodgeRight"}));
        EXPECT_EQ(storage(), kept);
    }
}

TEST_F(RenderingFlightTest, TheRunLeavingTheGameMidFlightEndsTheJetpackThenTheSpringShoes) {
    flypack().OnStart.Invoke(false);
    model().calls.clear();
    effects().calls.clear();
    clips().ClearCalls();

    game().IsInGame.SetValue(false);
    // Leaving the game ends both modes, so "spring off" is expected even though no spring jump was
    // started.
    EXPECT_EQ(effects().calls, (Strings{"jetpack off", "spring off"}));
    EXPECT_EQ(model().calls, (Strings{"ChangeMotoOfPlayByPlayerInfo"}));
    EXPECT_FALSE(model().meshFlypack->enabled());
    EXPECT_EQ(Set(), (Strings{"run", "dodgeLeft", "dodgeRight", "hangtime", "jetpackDodgeRight"}));
    // One hangtime from each of the two endings. The game's flying flag was left false, so both
    // are cross-fades.
    EXPECT_EQ(Calls(), (Strings{"CrossFade hangtime 0.3", "CrossFade hangtime 0.3"}));

    // Coming back into the game swaps nothing.
    effects().calls.clear();
    game().IsInGame.SetValue(true);
    EXPECT_TRUE(effects().calls.empty());
}

TEST_F(RenderingFlightTest, TheTakeOffTiltsAndStretchesTheExhaustFromItsPoseAtTheStart) {
    // Stores the exhaust's current tilt and scale, from which the updates below are measured.
    flypack().OnFlyAheadStart.Invoke();
    const glm::vec3 rotation = rendering().effectInitRot;
    EXPECT_NEAR(rotation.x, 30.0f, 1e-3f);
    EXPECT_EQ(rendering().effectInitScale, glm::vec3(1.0f, 1.0f, 1.5f));

    // Inside this test the name hides the fixture's Step method.
    struct Step {
        float ratio;
        float lift;  // the curve, clamped to 0..1
    };
    // At ratio 0.5 the lift is 0.25, giving a tilt of 29.75 and a z scale of 2. At ratio 1 the
    // curve's 1.5 is clamped to 1, giving 29 and 3.5. An update that built on the previous one
    // would end at 28.75 instead of 29.
    for (const Step step : {Step{0.0f, 0.0f}, Step{0.5f, 0.25f}, Step{1.0f, 1.0f}}) {
        SCOPED_TRACE(step.ratio);
        flypack().OnFlyAheadUpdate.Invoke(step.ratio);
        EXPECT_NEAR(flypackParticles().eulerAngles().x, 30.0f - step.lift, 1e-3f);
        EXPECT_NEAR(
            glm::distance(flypackParticles().localScale(), glm::vec3(1.0f, 1.0f, 1.5f + 2.0f * step.lift)),
            0.0f, 1e-5f);
    }
}

TEST_F(RenderingFlightTest, TheHeadStartEndsARollPulsesTheViewAndShakesThroughA06SecondTakeOff) {
    const float standing = body().height;
    flypack().OnFlyAheadStart.Invoke();
    // Puts the runner in a roll, with its lower collider, so that the head start has something to
    // end.
    runner().Roll();
    ASSERT_TRUE(runner().IsRolling());

    game().OnTurboHeadstartInput.Invoke();
    EXPECT_FALSE(runner().IsRolling()) << "the rolling collider stays on into the take-off";
    EXPECT_FALSE(rendering().isRolling);
    EXPECT_FLOAT_EQ(body().height, standing);
    ASSERT_EQ(camera().pulses.size(), 1u);
    EXPECT_FLOAT_EQ(camera().pulses[0].duration, 0.8f);
    EXPECT_FLOAT_EQ(camera().pulses[0].scale, 1.2f);

    Step(15);  // a quarter second: still stretching
    EXPECT_LT(flypackParticles().localScale().z, 1.5f + 2.0f - 0.1f);
    // Fifteen frames should bring a shake each; one frame of slack is left for the start of the
    // tween.
    EXPECT_GE(camera().shakes.size(), 14u);
    // Forty frames in all, about 0.67 s, which is past the 36 frames that 0.6 s takes.
    Step(25);
    EXPECT_FLOAT_EQ(flypackParticles().localScale().z, 1.5f + 2.0f) << "the last step is at progress 1";
    const std::size_t shakes = camera().shakes.size();
    for (const float intensity : camera().shakes) EXPECT_FLOAT_EQ(intensity, 20.0f);
    Step(10);
    EXPECT_EQ(camera().shakes.size(), shakes) << "the tween is over";
}

TEST_F(RenderingFlightTest, ASecondHeadStartReplacesTheTakeOffStillRunning) {
    flypack().OnFlyAheadStart.Invoke();
    game().OnTurboHeadstartInput.Invoke();
    Step(15);
    game().OnTurboHeadstartInput.Invoke();
    // Cleared after the second input, so the count covers just the 20 frames that follow.
    camera().shakes.clear();
    // At the end of these frames the first take-off would be 35 frames old, still short of its 36.
    // Had it kept running, it would have shaken too and brought the count to about 40.
    Step(20);
    // One shake a frame: the first take-off was stopped.
    EXPECT_LE(camera().shakes.size(), 21u);
    EXPECT_GE(camera().shakes.size(), 19u);
    EXPECT_EQ(camera().pulses.size(), 2u);
}

}  // namespace
}  // namespace RenderingTesting
