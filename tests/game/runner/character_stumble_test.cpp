// Stumbles and their decay on the chaser, and what a restart leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collisions_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/run/revive.h"

namespace CollisionsTesting {
namespace {

using Lines = std::vector<std::string>;

// Stumbles the runner directly and reads the result from the runner's isStumbling flag, the
// guard's counters and the stumblingSeen list. Time moves in whole frames, so each wait can stop
// just before or just after the five seconds of a decay.
class CharacterStumbleTest : public CollisionsFixture {
  protected:
    void Stumble() {
        runner().HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                               BasePlayer::StumbleVerticalHit::Lower, "barrier");
    }
    // Whole frames of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST_F(CharacterStumbleTest, AStumbleDecaysAfterFiveSecondsAndTheFirstDecayEndsIt) {
    Stumble();
    EXPECT_TRUE(runner().isStumbling);
    EXPECT_EQ(guard().catchUps, 1);
    Seconds(3.0f);
    Stumble();  // a second stumble starts its own decay
    // Each entry tells whether the runner was already stumbling when that stumble came.
    EXPECT_EQ(events().stumblingSeen, (std::vector<bool>{false, true}));
    // Stopping the runner's own routines (a lane change, a bounce) leaves the decay running.
    runner().StopAllCoroutines();
    // 3.0 + 1.9 = 4.9 seconds after the first stumble, just short of its decay; the next 0.2
    // brings it to 5.1.
    Seconds(1.9f);
    EXPECT_TRUE(runner().isStumbling);
    Seconds(0.2f);
    EXPECT_FALSE(runner().isStumbling);
    EXPECT_EQ(guard().resets, 1);
    // Now at 8.1 seconds, past the second decay, due at 3 + 5 = 8. It still resets the guard
    // although the flag went down at 5.
    Seconds(3.0f);
    EXPECT_EQ(guard().resets, 2);
}

TEST_F(CharacterStumbleTest, TheDecayStandsStillWhileTheGameIsPaused) {
    Stumble();
    world().time().timeScale = 0.0f;
    // Twice the decay time in frames, but at time scale 0 none of it counts, so the full five
    // seconds are still to run afterwards.
    Seconds(10.0f);
    EXPECT_TRUE(runner().isStumbling);
    world().time().timeScale = 1.0f;
    Seconds(5.1f);
    EXPECT_FALSE(runner().isStumbling);
}

TEST_F(CharacterStumbleTest, OnTheTutorialTrackTheChaserStaysBack) {
    track().SetIsRunningOnTutorialTrack(true);
    Stumble();
    EXPECT_TRUE(runner().isStumbling);
    EXPECT_EQ(guard().catchUps, 0);
}

TEST_F(CharacterStumbleTest, ARestartClearsTheRunState) {
    struct Case {
        const char* what;
        bool endless;
    };
    for (const Case& c : {Case{"endless: the run starts stumbling", true}, Case{"race", false}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        game().SetGameManager(c.endless);
        Character& r = runner();
        r.ishaloing = true;
        r.isInSprint = true;
        // Preset to the opposite of what the restart must leave, so the check fails if Restart
        // doesn't write the flag.
        r.isStumbling = !c.endless;
        r.startedJumpFromGround = true;
        // The runner's own body serves as the collider here, because the sets only need an entry
        // to clear.
        r.cavelaneColliders.insert(&body());
        r.isInsideCavelane = true;
        r.onewayColliders.insert(&body());
        r.isInOneway = true;
        r.onewayId = 2;
        r.underpassColliders.insert(&body());
        r.isInsideUnderpass = true;
        TrackPiece* piece = world().CreateGameObject("chunk")->AddComponent<TrackPiece>();
        r.SetOnTrackPiece(piece);
        // Lets the clock move on, so a sameLaneTimeStamp from before this wait can't pass for a
        // fresh one.
        Seconds(1.0f);

        r.Restart();

        EXPECT_FALSE(r.ishaloing);
        EXPECT_FALSE(r.isInSprint);
        EXPECT_EQ(r.isStumbling, c.endless);
        EXPECT_EQ(guard().catchUps, c.endless ? 1 : 0);
        EXPECT_EQ(guard().restarts, std::vector<bool>{true});
        EXPECT_FALSE(r.startedJumpFromGround);
        EXPECT_FLOAT_EQ(r.sameLaneTimeStamp, engine::Time::time());
        EXPECT_TRUE(r.cavelaneColliders.empty());
        EXPECT_FALSE(r.isInsideCavelane);
        EXPECT_TRUE(r.onewayColliders.empty());
        EXPECT_FALSE(r.isInOneway);
        EXPECT_EQ(r.onewayId, -1);
        EXPECT_EQ(r.OnTrackPiece(), nullptr);
        // The underpass set is left as it is.
        EXPECT_EQ(r.underpassColliders.size(), 1u);
        EXPECT_TRUE(r.isInsideUnderpass);
    }
}

TEST_F(CharacterStumbleTest, ARestartInTheEndlessModeMakesEveryStumbleASecondOneForFiveSeconds) {
    runner().Restart();
    Seconds(4.9f);
    // Lands 4.9 seconds into the decay begun by the restart, so it is seen as a second stumble.
    Stumble();
    Seconds(0.2f);
    EXPECT_FALSE(runner().isStumbling);  // the first decay to finish ends the stumble
    // 10.1 seconds after the restart, past the second decay due at 4.9 + 5 = 9.9, so the next
    // stumble counts as a first one.
    Seconds(5.0f);
    Stumble();
    EXPECT_EQ(events().stumblingSeen, (std::vector<bool>{true, false}));
}

TEST_F(CharacterStumbleTest, AReviveEndsTheStumbleAndTheRunnersRoutines) {
    auto* revive = world().CreateGameObject("Revive")->AddComponent<Revive>();
    runner().Initialize();
    Stumble();
    bool stepped = false;
    // The flag is a parameter, not a capture: the lambda object is gone after this statement,
    // while the coroutine frame keeps its parameters until it resumes.
    runner().StartCoroutine([](bool& flag) -> engine::Routine {
        co_await engine::NextFrame();
        flag = true;
    }(stepped));
    revive->OnRevive.Invoke();
    EXPECT_FALSE(runner().isStumbling);
    Frames(2);
    EXPECT_FALSE(stepped);
    // Initialize again subscribes once.
    runner().Initialize();
    Stumble();
    revive->OnRevive.Invoke();
    // One reset for each of the two revives; the repeated Initialize adds none.
    EXPECT_EQ(guard().resets, 2);
}

TEST_F(CharacterStumbleTest, WithoutAChaserTheDecayRunsOnTheRunControllerAndIsLoggedOnce) {
    world().DestroyImmediate(guard().gameObject());
    Stumble();
    Stumble();
    runner().StopAllCoroutines();
    Seconds(5.1f);
    EXPECT_FALSE(runner().isStumbling);
    int warnings = 0;
    for (const engine::LogEntry& entry : log().entries())
        if (entry.message.find("FollowingGuard") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CharacterStumbleTest, AFallingRunnerIsKeptAboveMinus200) {
    Place({0, -250, 0});
    Frame();
    // Put back one unit above the limit, not on it.
    EXPECT_FLOAT_EQ(runner().position().y, -199.0f);
}

}  // namespace
}  // namespace CollisionsTesting
