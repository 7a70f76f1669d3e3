// The runner's moves as clips: lane changes, jumps, landings, rolls, the hangtime, the intro and the
// revive, against the recording clip player.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "rendering_fixture.h"

namespace RenderingTesting {
namespace {

class RenderingMovesTest : public RenderingFixture {
  protected:
    // The pointer is used unchecked, so the name must belong to a clip the player has.
    float SpeedOf(const char* clip) { return clips().GetState(clip)->speed(); }
    bool Rolls() { return runner().IsRolling(); }
};

TEST_F(RenderingMovesTest, ALaneChangeDodgesOnlyOnTheGroundWithoutSpringShoesAndQueuesTheRunUnlessJumping) {
    struct Case {
        const char* what;
        bool grounded;
        bool springShoes;
        bool jumping;
        Direction direction;
        Strings expected;
    };
    // The two halves of the result are independent: the dodge needs the ground and no spring
    // shoes, the queued run needs the runner not to be jumping. "In the air, jumping" fails both
    // and so expects no call at all.
    const std::vector<Case> cases = {
        {"grounded, right",
         true,
         false,
         false,
         Direction::Right,
         {"CrossFade dodgeRight 0.02", "CrossFadeQueued run 0.02"}},
        {"grounded, left",
         true,
         false,
         false,
         Direction::Left,
         {"CrossFade dodgeLeft 0.02", "CrossFadeQueued run 0.02"}},
        {"in the air", false, false, false, Direction::Left, {"CrossFadeQueued run 0.02"}},
        {"in the air, jumping", false, false, true, Direction::Right, {}},
        {"spring shoes on the ground", true, true, false, Direction::Right, {"CrossFadeQueued run 0.02"}},
        {"grounded, jumping", true, false, true, Direction::Right, {"CrossFade dodgeRight 0.02"}},
    };
    // All cases share one scene, so each sets all three conditions itself; otherwise one case
    // would inherit them from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGrounded(c.grounded);
        springJump().isActive = c.springShoes;
        runner().SetIsJumping(c.jumping);
        // Drops anything the three lines above may have played, leaving the lane change alone in
        // the record.
        clips().ClearCalls();
        runner().NotifyOnChangeTrack(c.direction);
        EXPECT_EQ(Calls(), c.expected);
    }
}

TEST_F(RenderingMovesTest, LaneChangeClipsRunAtTheGameSpeedOrAtOneDuringTheJetpackRide) {
    game().normalizedSpeed = 1.75f;
    runner().NotifyOnChangeTrack(Direction::Right);
    EXPECT_FLOAT_EQ(SpeedOf("dodgeRight"), 1.75f);
    EXPECT_FLOAT_EQ(SpeedOf("run"), 1.75f);

    // The flight is staged by hand: the flag marks it as active and the event swaps in the jetpack
    // clips. The game speed is still 1.75, so the speeds of 1 below come from the ride.
    flypack().isActive = true;
    flypack().OnStart.Invoke(false);
    clips().ClearCalls();
    runner().NotifyOnChangeTrack(Direction::Left);
    EXPECT_EQ(Calls(), (Strings{"CrossFade jetpackDodgeLeft 0.02", "CrossFadeQueued jetpackRun 0.02"}));
    EXPECT_FLOAT_EQ(SpeedOf("jetpackDodgeLeft"), 1.0f);
    EXPECT_FLOAT_EQ(SpeedOf("jetpackRun"), 1.0f);
}

TEST_F(RenderingMovesTest, AJumpCrossFadesAndRemembersItsClip) {
    runner().NotifyOnJump();
    EXPECT_EQ(Calls(), (Strings{"CrossFade jump 0.15"}));
    // The chosen name is kept after the call as well as played.
    EXPECT_EQ(rendering().jumpAnimation, "jump");
}

TEST_F(RenderingMovesTest, LandingPlaysTheLandingThenTheRunButWhileRollingOnlySetsTheRunSpeed) {
    game().normalizedSpeed = 1.25f;
    runner().NotifyOnLanding();
    EXPECT_EQ(Calls(), (Strings{"CrossFade landing 0.05", "CrossFadeQueued run 0.1"}));
    EXPECT_FLOAT_EQ(SpeedOf("run"), 1.25f);

    // From here the landing happens during a roll. The roll clip must not be interrupted, but the
    // run queued behind it still has to take the new speed, here 2 instead of 1.25.
    runner().Roll();
    ASSERT_TRUE(rendering().isRolling);
    game().normalizedSpeed = 2.0f;
    clips().ClearCalls();
    runner().NotifyOnLanding();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FLOAT_EQ(SpeedOf("run"), 2.0f);
}

TEST_F(RenderingMovesTest, ARollPlaysForTheClipsLengthThenEndsTheRunnersRoll) {
    const float standing = body().height;
    game().normalizedSpeed = 1.5f;
    runner().Roll();
    EXPECT_EQ(Calls(), (Strings{"CrossFade roll 0.1", "CrossFadeQueued run 0.1"}));
    EXPECT_FLOAT_EQ(SpeedOf("run"), 1.5f);
    EXPECT_LT(body().height, standing);
    const int frames = StepUntil([&] { return !Rolls(); });
    // The roll should take 0.5 s, or 30 frames, and the tolerance accepts 28 to 32. A roll
    // shortened by the game speed of 1.5 would last 20 frames and fail, and so would the -1 of a
    // timeout.
    EXPECT_NEAR(frames * kFrame, kRollLength, 2.5f * kFrame);
    EXPECT_FALSE(rendering().isRolling);
    EXPECT_FLOAT_EQ(body().height, standing);
}

TEST_F(RenderingMovesTest, TheHangtimeClipIsFixedByTheFirstAndSkippedWhileRolling) {
    // The first hangtime picks a name from the current list and stores it; later ones reuse that
    // name.
    runner().NotifyOnHangtime();
    EXPECT_EQ(Calls(), (Strings{"CrossFade hangtime 0.3"}));
    EXPECT_EQ(rendering().hangtimeAnimation, "hangtime");

    // The spring set's hangtime list does not replace the clip already chosen.
    springJump().OnStart.Invoke();
    // With spring-jump mode reported, the clip is played directly instead of faded in. That the
    // name is still "hangtime" and not "springHangtime" shows the stored choice wins over the
    // swapped list.
    game().bouncing = true;
    clips().ClearCalls();
    runner().NotifyOnHangtime();
    EXPECT_EQ(Calls(), (Strings{"Play hangtime"}));

    runner().Roll();
    clips().ClearCalls();
    runner().NotifyOnHangtime();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RenderingMovesTest, TheIntroRunPlaysTheIntroThenARunClip) {
    // An offset on every axis, so the return to zero checked at the end is visible.
    model().transform()->SetLocalPosition({3.0f, 1.0f, 2.0f});
    game().OnIntroRun.Invoke();
    EXPECT_EQ(Calls(), (Strings{"Stop", "CrossFade introRun 0.1", "CrossFadeQueued run 0.2"}));
    EXPECT_EQ(model().transform()->localPosition(), glm::vec3(0.0f));
}

TEST_F(RenderingMovesTest, TheBlobShadowAndShadowShowExactlyWhileGrounded) {
    // Setting true first makes the false that follows a real change, whatever value the set-up
    // left.
    runner().IsGrounded.SetValue(true);
    runner().IsGrounded.SetValue(false);
    EXPECT_FALSE(model().meshBlobShadow->enabled());
    EXPECT_FALSE(model().shadow->enabled());
    runner().IsGrounded.SetValue(true);
    EXPECT_TRUE(model().meshBlobShadow->enabled());
    EXPECT_TRUE(model().shadow->enabled());
}

TEST_F(RenderingMovesTest, ARevivePlaysAJumpAndTheMagnetClipWhileTheMagnetRuns) {
    for (const bool magnet : {false, true}) {
        SCOPED_TRACE(magnet ? "magnet" : "no magnet");
        game().Attachment().CoinMagnet()->SetActive(magnet);
        // Switched off by hand in each round, so if the state is enabled at the end, the revive
        // did it.
        clips().GetState("hold_magnet")->SetEnabled(false);
        clips().ClearCalls();
        revive().OnRevive.Invoke();
        // Stop comes first because the revive replaces whatever was playing; the magnet clip is
        // then started after the jump and does not take its place.
        Strings expected{"Stop", "Play jump"};
        if (magnet) expected.push_back("Play hold_magnet");
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(rendering().jumpAnimation, "jump");
        EXPECT_EQ(clips().GetState("hold_magnet")->enabled(), magnet);
    }
}

TEST_F(RenderingMovesTest, AReviveDuringARollEndsTheRollSoTheNextSwipeDownRolls) {
    const float standing = body().height;
    runner().Roll();
    ASSERT_TRUE(Rolls());
    // Three frames are 0.05 s, far short of the roll's 0.5 s, so it is the revive and not the end
    // of the clip that finishes the roll.
    Step(3);
    revive().OnRevive.Invoke();
    EXPECT_FALSE(rendering().isRolling);
    EXPECT_FALSE(Rolls()) << "the runner is left rolling";
    EXPECT_FLOAT_EQ(body().height, standing) << "the rolling collider stays squeezed";

    // A second roll must play its clips again, which shows that neither the runner nor the
    // rendering still believes the first one is going on.
    clips().ClearCalls();
    runner().Roll();
    EXPECT_EQ(Calls(), (Strings{"CrossFade roll 0.1", "CrossFadeQueued run 0.1"}));
    EXPECT_TRUE(Rolls());
}

TEST_F(RenderingMovesTest, TheRideEffectsShowTheCurrentRidesAndAnIndexBeyondTheArraysTurnsAllOff) {
    const auto shown = [](const std::vector<engine::Ref<engine::GameObject>>& effects) {
        std::vector<bool> active;
        for (const auto& effect : effects) active.push_back(effect->activeSelf());
        return active;
    };
    struct Case {
        int ride;
        std::vector<bool> expected;
    };
    // Ride 1 comes before ride 0 so that the second case must also turn the earlier effect off.
    // The others lie outside the arrays: 3 is just past the end, 7 is well past it and -1 is below
    // the start.
    const std::vector<Case> cases = {{1, {false, true, false}},
                                     {0, {true, false, false}},
                                     {kRides, {false, false, false}},
                                     {kRides + 4, {false, false, false}},
                                     {-1, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ride " + std::to_string(c.ride));
        rides().currentMotoIndex = c.ride;
        clips().ClearCalls();
        runner().OnSpeedUpStart.Invoke();
        EXPECT_EQ(shown(model().SmallEffects), c.expected);
        // The clip is played for every ride, including those that have no effect to show.
        EXPECT_EQ(Calls(), (Strings{"Play show_up"}));
        runner().OnSprintStart.Invoke();
        EXPECT_EQ(shown(model().BigEffects), c.expected);
    }
    runner().OnSpeedUpEnd.Invoke();
    EXPECT_EQ(shown(model().SmallEffects), std::vector<bool>(kRides, false));
    // The last valid index, so one big effect is lit before the sprint's end turns it off.
    rides().currentMotoIndex = 2;
    runner().OnSprintStart.Invoke();
    runner().OnSprintEnd.Invoke();
    EXPECT_EQ(shown(model().BigEffects), std::vector<bool>(kRides, false));
}

TEST_F(RenderingMovesTest, ClosingTheRideEffectsTurnsEveryEffectAndTheDizzyStarsOff) {
    // Lights a small and a big effect first, so that closing has one of each to turn off.
    rides().currentMotoIndex = 1;
    runner().OnSpeedUpStart.Invoke();
    runner().OnSprintStart.Invoke();
    rendering().ColseAllMotoEffects();
    for (const auto& effect : model().SmallEffects) EXPECT_FALSE(effect->activeSelf());
    for (const auto& effect : model().BigEffects) EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effects().calls, (Strings{"stars off"}));
}

TEST_F(RenderingMovesTest, TheTutorialCheckpointMovesPlayARunClip) {
    // The event's argument becomes the length of the fade; the start from the checkpoint plays the
    // clip without one.
    runner().OnTutorialMoveBackToCheckPoint.Invoke(0.7f);
    runner().OnTutorialStartFromCheckPoint.Invoke();
    EXPECT_EQ(Calls(), (Strings{"CrossFade run 0.7", "Play run"}));
}

TEST_F(RenderingMovesTest, TheMenuStagingDisablesTheCatchAndStandsTheModelUpright) {
    engine::AnimationState* caught = clips().GetState("caught");
    caught->SetEnabled(true);
    // Handed over directly, so the test needs no real catch. The state still belongs to the clip
    // player.
    rendering().caught = caught;
    model().transform()->SetEulerAngles({0.0f, 30.0f, 10.0f});
    game().OnStageMenuSequence.Invoke();
    EXPECT_FALSE(caught->enabled());
    // The length of the angles is near zero only if all three are, so this covers the turn and the
    // lean together.
    EXPECT_NEAR(glm::length(model().transform()->eulerAngles()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace RenderingTesting
