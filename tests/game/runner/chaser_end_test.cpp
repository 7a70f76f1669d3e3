// The chaser's clips and sound around a run: registration, the intro, lane-change dodges, the catch, the
// fall into the water and pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "chaser_fixture.h"
#include "engine/anim/animation_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/run/game_stats.h"
#include "tests/support/allocation_counter.h"

namespace ChaserTesting {
namespace {

// Triggers the chaser's reactions directly, through its own methods or the runner's notifications,
// and compares the clip calls kept by a recording player with the expected names. The recorder is
// cleared just before the action under test, so calls from the set-up don't count. Where models
// move, positions are sampled on the way and again after arrival. The catch, the fall and the
// pause also check that the proximity loop stops.
class ChaserEndTest : public ChaserFixture {
  protected:
    // The chaser close behind with its loop playing, as after a stumble.
    void CloseWithLoop() {
        // The chaser has to be far first, since CatchUp does nothing when it is already close. The
        // 0.8 seconds then outlast the 0.7 of the close-in.
        chaser().Restart(false);
        chaser().CatchUp();
        Seconds(0.8f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(loop().isPlaying());
        clips().ClearCalls();
    }
};

TEST_F(ChaserEndTest, SetUpRegistersEachClipOnceCatchSetsFirst) {
    FollowingGuard::DefaultAnimations& a = chaser().defaultAnimations;
    a.catchupGuard.push_back(a.runGuard.front());  // shared between two lists
    a.rollGuard.push_back(nullptr);                // an empty slot of a list
    // A new recorder, so registrations made during the fixture's set-up aren't in the list.
    engine::RecordingAnimationPlayer fresh;
    chaser().UseClipPlayer(&fresh);
    chaser().Initialize();
    std::vector<std::string> added;
    for (const engine::AnimationCall& call : fresh.CallsOf(AnimationVerb::AddClip))
        added.push_back(call.name);
    // The shared run clip appears once, at the place of its first list, and the null slot adds no
    // name.
    EXPECT_EQ(added, (Names{"Guard_catch_a", "Guard_catch_b", "Guard_jump", "Guard_Run", "Guard_intro",
                            "Guard_dodgeRight", "Guard_dodgeLeft", "Guard_roll", "Guard_catchUp"}));
    // A second set-up adds nothing.
    fresh.ClearCalls();
    chaser().Initialize();
    EXPECT_TRUE(fresh.CallsOf(AnimationVerb::AddClip).empty());
    // The local recorder dies with this test body while the chaser lives on until TearDown, so the
    // fixture's player has to be put back.
    chaser().UseClipPlayer(&clips());
}

// Empties three clip lists and the catch sets through the Configure hook, so they are already
// empty when set-up looks at them.
class ChaserEmptyClipListsTest : public ChaserEndTest {
  protected:
    void Configure(FollowingGuard& chaser) override {
        chaser.defaultAnimations.runGuard.clear();
        chaser.defaultAnimations.jumpGuard.clear();
        chaser.defaultAnimations.dodgeLeftGuard.clear();
        chaser.caughtLeft.clear();
    }
};

TEST_F(ChaserEmptyClipListsTest, AnEmptyListIsWarnedOnceAtSetUpAndStartsNoClip) {
    for (const char* list : {"runGuard", "jumpGuard", "dodgeLeftGuard", "catch animation sets"})
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, list)) << list;
    // One warning for each of the four emptied lists; the same count after another Initialize
    // shows that none is repeated.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 4);
    chaser().Initialize();
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 4);

    int catches = 0;
    chaser().OnCatchPlayer.Add([&catches] { ++catches; });
    clips().ClearCalls();
    runner().NotifyOnJump();
    runner().NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(chaser().distanceToCharacter, 10.0f);
    EXPECT_GT(chaser().transform()->position().y, 0.0f);  // the jump itself is still copied
    chaser().CatchPlayer(0.0f);
    // The catch is still announced although there is no set to play, so listeners don't depend on
    // a clip.
    EXPECT_EQ(catches, 1);
    EXPECT_TRUE(clips().calls().empty());
}

TEST_F(ChaserEndTest, TheIntroPutsTheChaserBehindTheStartAndRunsOnFromItsIntroClip) {
    guardModel().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Left partway through, so the time of 0 checked below proves that PlayIntro rewinds the clip.
    clips().AddFakeClip("Guard_intro", 2.0f)->SetTime(1.5f);
    clips().ClearCalls();
    // The intro must place the chaser and start its clips even with the component switched off.
    chaser().SetEnabled(false);
    chaser().PlayIntro();
    EXPECT_EQ(chaser().transform()->position(), FollowingGuard::kIntroPosition);
    EXPECT_EQ(guardModel().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(dogModel().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Started(AnimationVerb::Play), Names{"Guard_intro"});
    EXPECT_FLOAT_EQ(clips().GetState("Guard_intro")->time(), 0.0f);
    // The run clip is queued behind the intro, not started over it.
    const std::vector<engine::AnimationCall> queued = clips().CallsOf(AnimationVerb::CrossFadeQueued);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "Guard_Run");
    EXPECT_FLOAT_EQ(queued[0].fadeLength, 0.2f);
    // The models go back to where the template put them.
    chaser().ResetModelRootPosition();
    EXPECT_EQ(dogModel().localPosition(), kDogStart);
}

TEST_F(ChaserEndTest, ALaneChangeDodgesOnTheGroundAndRunsOnUnlessJumping) {
    using Direction = BasePlayer::OnChangeTrackDirection;
    struct Case {
        const char* what;
        Direction direction;
        bool grounded;
        bool jumping;
        Names dodges;
        Names runs;
    };
    // Two separate conditions: touching the ground decides on the dodge, and not jumping decides
    // on the run clip after it. Taking off is both grounded and jumping, so it dodges with no run
    // queued.
    const Case cases[] = {
        {"right on the ground", Direction::Right, true, false, {"Guard_dodgeRight"}, {"Guard_Run"}},
        {"left on the ground", Direction::Left, true, false, {"Guard_dodgeLeft"}, {"Guard_Run"}},
        {"left taking off", Direction::Left, true, true, {"Guard_dodgeLeft"}, {}},
        {"right in the air", Direction::Right, false, false, {}, {"Guard_Run"}},
        {"left in the air jumping", Direction::Left, false, true, {}, {}},
    };
    // Gives GetState a state for each dodge, whose speed is read below.
    clips().AddFakeClip("Guard_dodgeLeft");
    clips().AddFakeClip("Guard_dodgeRight");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One unit down touches the floor, five up leaves it; the assert makes sure the case
        // really has the footing it names.
        body().Move({0.0f, c.grounded ? -1.0f : 5.0f, 0.0f});
        ASSERT_EQ(body().isGrounded(), c.grounded);
        runner().SetIsJumping(c.jumping);
        clips().ClearCalls();
        // Only the notification is raised, with no real lane change, so the footing and the jump
        // flag stay as set.
        runner().NotifyOnChangeTrack(c.direction);
        EXPECT_EQ(Started(AnimationVerb::CrossFade), c.dodges);
        for (const engine::AnimationCall& call : clips().CallsOf(AnimationVerb::CrossFade)) {
            EXPECT_FLOAT_EQ(call.fadeLength, 0.1f);
            EXPECT_FLOAT_EQ(clips().GetState(call.name)->speed(), game().normalizedSpeed);
        }
        EXPECT_EQ(Started(AnimationVerb::CrossFadeQueued), c.runs);
        for (const engine::AnimationCall& call : clips().CallsOf(AnimationVerb::CrossFadeQueued))
            EXPECT_FLOAT_EQ(call.fadeLength, 0.1f);
        // Back to floor height for the next case. After a move of 5 up, 1 down would leave the
        // runner 4 above the ground.
        runner().transform()->SetPosition({0.0f, 0.0f, 100.0f});
    }
}

TEST_F(ChaserEndTest, NoCatchWhileBouncingOnSpringShoes) {
    int catches = 0;
    chaser().OnCatchPlayer.Add([&catches] { ++catches; });
    CloseWithLoop();
    // Set only after the close-in, so the chaser is in place with its loop playing and nothing but
    // the bounce holds back the catch.
    game().bouncing = true;
    const glm::vec3 guardAt = guardModel().position();
    chaser().CatchPlayer(0.0f);
    // Leaves time for a delayed catch to show, not only one that starts at once.
    Seconds(1.0f);
    EXPECT_EQ(catches, 0);
    EXPECT_FALSE(chaser().caught);
    EXPECT_TRUE(clips().calls().empty());
    EXPECT_TRUE(loop().isPlaying());
    EXPECT_EQ(guardModel().position(), guardAt);
}

TEST_F(ChaserEndTest, TheCatchPlaysItsSetAndBringsTheModelsOntoTheRunner) {
    struct Case {
        const char* what;
        int debugSet;
    };
    // 0 and 1 name a set; -1 and 2 lie outside the two sets and leave the choice to chance.
    for (const Case& c : {Case{"forced first", 0}, Case{"forced second", 1}, Case{"default: random", -1},
                          Case{"out of range: random", 2}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        int catches = 0;
        chaser().OnCatchPlayer.Add([&catches] { ++catches; });
        chaser().debugCatchAnimationToPlay = c.debugSet;
        CloseWithLoop();
        // Off the middle lane and far along the track, so models that miss the runner's place
        // stand out.
        PlaceRunner({20.0f, 0.0f, 400.0f});
        Frames(1);
        chaser().SetEnabled(false);  // as at death
        // Left running, this fall-back would hide the models 3 seconds later, which the last wait
        // of the case would reveal.
        chaser().ResetCatchUp();     // a fall-back under way is dropped
        const glm::vec3 runnerAt = runner().transform()->position();
        chaser().CatchPlayer(20.0f);

        // No frame has passed yet: the event, the flag and the stop of the loop all happen inside
        // the call.
        EXPECT_EQ(catches, 1);
        EXPECT_TRUE(chaser().caught);
        EXPECT_FALSE(loop().isPlaying());
        const std::vector<engine::AnimationCall> fades = clips().CallsOf(AnimationVerb::CrossFade);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_FLOAT_EQ(fades[0].fadeLength, 0.2f);
        // A random pick is read back from the clip that started, because the timing below depends
        // on the set.
        const int set = fades[0].name == "Guard_catch_a" ? 0 : 1;
        if (c.debugSet == 0 || c.debugSet == 1) {
            EXPECT_EQ(set, c.debugSet);
        }
        EXPECT_EQ(fades[0].name, set == 0 ? "Guard_catch_a" : "Guard_catch_b");

        // The models arrive after the set's offset divided by 25 units a second; an offset of 10
        // would take 0.4 seconds. The checks sit 0.1 before and 0.05 after that moment.
        const float approach = kCatchOffsets[set] / 25.0f;
        Seconds(approach - 0.1f);
        EXPECT_GT(glm::distance(guardModel().position(), runnerAt), 0.5f);
        Seconds(0.15f);
        // Exact equality holds because the approach ends on the runner's position itself, not
        // merely close to it.
        EXPECT_EQ(guardModel().position(), runnerAt);
        EXPECT_EQ(dogModel().position(), runnerAt);
        Seconds(3.0f);
        EXPECT_TRUE(ModelsShown());
    }
}

TEST_F(ChaserEndTest, ACatchAfterTheFirstTakesNoHeap) {
    // A fixed set makes every round take the same path, so storage filled by the early rounds fits
    // the later ones.
    chaser().debugCatchAnimationToPlay = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        clips().ClearCalls();
        // Created after the recorder is cleared, so the count covers the catch and the first two
        // frames of its routines.
        test_support::AllocationCounter counter;
        chaser().CatchPlayer(0.0f);
        Frames(2);
        // The first two catches fill the routines' kept storage.
        if (round >= 2) {
            EXPECT_EQ(counter.count(), 0u);
        }
        // Clears the caught state, so the next round begins from the same footing.
        chaser().ShowEnemies(true);
    }
}

TEST_F(ChaserEndTest, AfterACatchLaneChangesDoNothingUntilTheModelsAreShownOrHidden) {
    // Both values must clear the caught state; the second pass also relies on the first having
    // done so.
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "shown" : "hidden");
        chaser().CatchPlayer(0.0f);
        clips().ClearCalls();
        runner().NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left);
        EXPECT_TRUE(clips().calls().empty());
        chaser().ShowEnemies(show);
        EXPECT_FALSE(chaser().caught);
        runner().NotifyOnChangeTrack(BasePlayer::OnChangeTrackDirection::Left);
        EXPECT_EQ(Started(AnimationVerb::CrossFade), Names{"Guard_dodgeLeft"});
    }
}

TEST_F(ChaserEndTest, TheFallIntoTheWaterStartsFromWhereTheModelsRun) {
    CloseWithLoop();
    // The statistics are a shared instance that may already hold hits, so the test compares with
    // the count before the fall.
    const int hits = GameStats::Instance().guardHitScreen();
    const glm::vec3 guardFrom = guardModel().position();
    const glm::vec3 dogFrom = dogModel().position();
    // Shows that the models are near the runner, so a fall that began from somewhere else, such as
    // the world origin, would fail the path check.
    ASSERT_GT(guardFrom.z, 80.0f);  // 10 behind the runner at 100
    chaser().SetEnabled(false);     // as at death
    // The target lies 3 units behind the runner: with the runner at z 100 it is z 97.
    const glm::vec3 water = runner().transform()->position() - glm::vec3(0.0f, 0.0f, 3.0f);
    const double start = engine::Time::time();
    chaser().FallIntoWater();
    EXPECT_EQ(GameStats::Instance().guardHitScreen(), hits + 1);
    EXPECT_FALSE(loop().isPlaying());

    Frames(3);
    // The way to the water is a straight line at even speed over 0.2 seconds, with no smoothstep.
    // At t 0.25 a model that began at z 90 and heads for 97 would be at 91.75.
    const auto t = static_cast<float>((engine::Time::time() - start) / 0.2);
    ASSERT_LT(t, 1.0f);
    EXPECT_LT(glm::distance(guardModel().position(), guardFrom + (water - guardFrom) * t), 1e-3f);
    EXPECT_LT(glm::distance(dogModel().position(), dogFrom + (water - dogFrom) * t), 1e-3f);
    // The water clip waits until the models arrive.
    EXPECT_TRUE(Started(AnimationVerb::Play).empty());
    Seconds(0.2f);
    EXPECT_EQ(guardModel().position(), water);
    EXPECT_EQ(dogModel().position(), water);
    EXPECT_EQ(Started(AnimationVerb::Play), Names{"intoWater"});
}

TEST_F(ChaserEndTest, AResumeBringsBackOnlyALoopThePauseInterrupted) {
    CloseWithLoop();
    // Must be above 0, or a loop restarted from the beginning would pass the check after the
    // resume.
    const int heard = loop().timeSamples();
    ASSERT_GT(heard, 0);
    game().TriggerPause(true, false);
    EXPECT_FALSE(loop().isPlaying());
    game().TriggerPause(false, false);
    EXPECT_TRUE(loop().isPlaying());
    EXPECT_GE(loop().timeSamples(), heard);  // carries on where the pause stopped it

    // The run ended and the loop was stopped; the save-me offer pauses and resumes the game.
    chaser().MuteProximityLoop();
    game().TriggerPause(true, false);
    game().TriggerPause(false, false);
    EXPECT_FALSE(loop().isPlaying());
}

}  // namespace
}  // namespace ChaserTesting
