// How far the chaser runs behind: closing in on a stumble, falling back and hiding, and the stumble cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chaser_fixture.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/util/mathf.h"

namespace ChaserTesting {
namespace {

// Moves the chaser between 10 units behind the runner (close) and 50 (far). CatchUp closes in over
// 0.7 seconds; ResetCatchUp falls back over 1.5, while the loop takes 3 to fade before the models
// hide. Each call does nothing when the chaser is already on that side, which is why the tests
// first bring it to the opposite one. The last test lets a runner's stumble and its decay drive
// both moves.
class ChaserDistanceTest : public ChaserFixture {
  protected:
    // Far behind and hidden, as between stumbles.
    void FarAndHidden() {
        // Restart(false) puts the chaser at 50 but the models are hidden separately. The recorded
        // calls go last, so a test sees only the clips it starts itself.
        chaser().Restart(false);
        chaser().ShowEnemies(false);
        clips().ClearCalls();
    }
    // Checks the distance and the loop volume against a smoothstep begun at `start`, and the chaser's place.
    void ExpectOnCurve(double start, float duration, float fromDistance, float toDistance, float fromVolume,
                       float toVolume) {
        // Progress comes from the engine clock, not from a frame count, so rounding to whole
        // frames can't shift the expected value. At t 0.5 between 50 and 10 the distance is 30.
        const auto t = static_cast<float>((engine::Time::time() - start) / duration);
        SCOPED_TRACE("at progress " + std::to_string(t));
        EXPECT_NEAR(chaser().distanceToCharacter, engine::Mathf::SmoothStep(fromDistance, toDistance, t),
                    1e-3f);
        EXPECT_NEAR(loop().volume, engine::Mathf::SmoothStep(fromVolume, toVolume, t), 1e-4f);
        EXPECT_NEAR(chaser().transform()->position().z, runner().z - chaser().distanceToCharacter, 1e-3f);
    }
};

TEST_F(ChaserDistanceTest, ClosingInReachesTenIn0_7SecondsAlongTheSmoothstep) {
    FarAndHidden();
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 50.0f);
    const double start = engine::Time::time();
    chaser().CatchUp();

    EXPECT_TRUE(chaser().closeToCharacter);
    EXPECT_TRUE(chaser().isShowing);
    EXPECT_TRUE(ModelsShown());
    EXPECT_EQ(Started(AnimationVerb::Play), Names{"Guard_catchUp"});
    EXPECT_EQ(Started(AnimationVerb::PlayQueued), Names{"Guard_Run"});
    EXPECT_TRUE(loop().isPlaying());
    EXPECT_GE(loop().pitch, 0.9f);
    EXPECT_LE(loop().pitch, 1.05f);

    for (int frames : {6, 15, 15}) {
        Frames(frames);
        ExpectOnCurve(start, 0.7f, 50.0f, 10.0f, 0.0f, 0.9f);
    }
    // Well past 0.7 seconds, where the curve must rest exactly on its end values.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
    EXPECT_FLOAT_EQ(loop().volume, 0.9f);
}

TEST_F(ChaserDistanceTest, ASecondCloseInWhileCloseDoesNothing) {
    FarAndHidden();
    chaser().CatchUp();
    // Half of the 0.7 seconds. With the 0.36 below, the total is 0.71, just enough for the first
    // close-in alone.
    Seconds(0.35f);
    const float halfway = chaser().distanceToCharacter;
    clips().ClearCalls();
    chaser().CatchUp();
    EXPECT_TRUE(clips().calls().empty());
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, halfway);
    // The first close-in still ends on time: a restart from halfway would still be on its way.
    Seconds(0.36f);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
}

TEST_F(ChaserDistanceTest, FallingBackReaches50In1_5SecondsThenFadesAndHidesUnlessDead) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        TearDown();
        SetUp();
        game().isDead = dead;
        // A precondition: from far away ResetCatchUp would change nothing.
        ASSERT_TRUE(chaser().closeToCharacter);
        loop().Play();
        loop().volume = 0.9f;
        chaser().ShowEnemies(true);
        const double start = engine::Time::time();
        chaser().ResetCatchUp();
        EXPECT_FALSE(chaser().closeToCharacter);

        Seconds(0.75f);
        const auto t = static_cast<float>((engine::Time::time() - start) / 1.5);
        EXPECT_NEAR(chaser().distanceToCharacter, engine::Mathf::SmoothStep(10.0f, 50.0f, t), 1e-3f);
        // The fade runs at half the pace of the move. At t 0.5 the distance is 30, but the volume
        // is only a quarter along its curve: 0.9 * (1 - 0.15625), about 0.76.
        EXPECT_NEAR(loop().volume, engine::Mathf::SmoothStep(0.9f, 0.0f, t / 2.0f), 1e-4f);
        // 1.51 seconds in: the move is over, while the loop still fades and the models still show.
        Seconds(0.76f);
        EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 50.0f);
        EXPECT_TRUE(loop().isPlaying());
        EXPECT_TRUE(ModelsShown());
        // A second fall-back while far changes nothing.
        chaser().ResetCatchUp();
        // 2.96 seconds in, just before the fade ends at 3; the 0.1 below crosses it. A fall-back
        // begun anew by the second call would still be fading then.
        Seconds(1.45f);
        EXPECT_TRUE(ModelsShown());
        EXPECT_TRUE(loop().isPlaying());
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(loop().volume, 0.0f);
        EXPECT_FALSE(loop().isPlaying());
        EXPECT_EQ(ModelsShown(), dead);
        EXPECT_EQ(chaser().isShowing, dead);
    }
}

TEST_F(ChaserDistanceTest, AStumbleWhileFallingBackClosesInFromWhereTheChaserIs) {
    chaser().ResetCatchUp();
    Seconds(0.75f);
    const float from = chaser().distanceToCharacter;
    // Makes sure the chaser is truly between its two distances, so a close-in that began from 50
    // or 10 would miss the curve below.
    ASSERT_GT(from, 20.0f);
    ASSERT_LT(from, 40.0f);
    const double start = engine::Time::time();
    chaser().CatchUp();
    Frames(21);
    ExpectOnCurve(start, 0.7f, from, 10.0f, 0.0f, 0.9f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
    // The fall-back's fade and hiding were cancelled with it.
    Seconds(3.0f);
    // The dropped fall-back would have finished its 3 seconds by now, leaving the loop silent and
    // the models hidden.
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
    EXPECT_FLOAT_EQ(loop().volume, 0.9f);
    EXPECT_TRUE(loop().isPlaying());
    EXPECT_TRUE(ModelsShown());
}

TEST_F(ChaserDistanceTest, ARunnerStumbleBringsTheChaserCloseUntilTheStumbleDecays) {
    chaser().Restart(false);
    chaser().ShowEnemies(false);
    runner().HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                           BasePlayer::StumbleVerticalHit::Lower, "barrier");
    EXPECT_TRUE(ModelsShown());
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
    // Waits out the rest of the decay, then 1.6 seconds for the 1.5 of the fall-back. The 1.5
    // further down brings that to 3.1, past the end of the fade.
    Seconds(runner().stumbleDecayTime - 0.75f + 1.6f);
    EXPECT_FALSE(runner().isStumbling);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 50.0f);
    Seconds(1.5f);
    EXPECT_FALSE(ModelsShown());
    EXPECT_FALSE(loop().isPlaying());

    // Stopping the chaser's routines also drops the runner's pending stumble end.
    runner().HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                           BasePlayer::StumbleVerticalHit::Lower, "barrier");
    chaser().Restart(true);
    Seconds(runner().stumbleDecayTime + 1.0f);
    EXPECT_TRUE(runner().isStumbling);
}

}  // namespace
}  // namespace ChaserTesting
