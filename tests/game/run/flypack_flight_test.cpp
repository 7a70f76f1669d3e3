// The jetpack flight: the distances and times it works out, the cruise, the landing, flights the track
// leaves no room for, lane changes, the ceiling burst and the once-a-run head-start events.
#include <cmath>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "flypack_fixture.h"

namespace FlypackTesting {
namespace {

// Flies the jetpack through a scene built by the fixture and compares what the flight works out
// with numbers computed by hand. Typically a test builds the scene, hooks the flight's events to
// local counters, starts a flight and runs frames, since the flight moves on as frames pass. The
// track, the coins and the stats keep a record of the calls made to them, and the tests read those
// records along with the runner and the camera. Two of the loops over cases tear the fixture down
// and set it up again, so that no case inherits the flight before it.
class FlypackFlightTest : public FlypackFixture {};

TEST_F(FlypackFlightTest, AJetpackFliesToJustBeforeTheLandingChunkAndLandsRunning) {
    MakeScene();
    int starts = 0;
    int stops = 0;
    // Starts as true, the opposite of what a jetpack reports, so the check below fails both on a
    // wrong value and on an event that did not come.
    bool startedAsHeadStart = true;
    flypack->OnStart.Add(flypack, [&](bool headStart) {
        ++starts;
        startedAsHeadStart = headStart;
    });
    flypack->OnStop.Add(flypack, [&] { ++stops; });
    const int pickedBefore = stats->pickedUpPowerups();

    StartJetpack();
    // The flight sets itself up in this frame. The clock is read after it, so the times checked
    // below count from the frame the flight began in.
    Frame();
    const float takeOff = engine::Time::time();

    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(startedAsHeadStart);
    EXPECT_EQ(stats->pickedUpPowerups(), pickedBefore + 1);
    EXPECT_EQ(stats->registered, std::vector<PropType>{PropType::flypack});
    EXPECT_EQ(game->attachments.calls, std::vector<std::string>{"PauseInFlypackMode"});
    EXPECT_TRUE(flypack->isActive);
    EXPECT_FLOAT_EQ(flypack->flypackSpeed, 220.0f);
    EXPECT_FLOAT_EQ(flypack->flyAheadDistance, 330.0f);
    ASSERT_EQ(track->requests.size(), 1u);
    EXPECT_FLOAT_EQ(track->requests[0].first, 1000.0f);
    // The track is asked for ten seconds of cruise plus the take-off: 220 × 10 + 330 = 2530.
    EXPECT_FLOAT_EQ(track->requests[0].second, 2530.0f);
    // The flight goes by what the track laid, not by what was asked for. It stops 50 short of the
    // laid length, here 2600 − 50 = 2550. At speed 220 that lasts 11.5909 seconds, 1.5 of take-off
    // and 10.0909 of cruise, and from z 1000 it ends at 3550.
    EXPECT_FLOAT_EQ(flypack->flypackDistance, 2550.0f);
    EXPECT_NEAR(flypack->extendedFlyDuration, 10.0909f, 1e-3f);
    EXPECT_NEAR(flypack->LandingTime() - flypack->startTime, 11.5909f, 1e-3f);
    EXPECT_FLOAT_EQ(flypack->LandingZ(), 3550.0f);
    ASSERT_EQ(coins->spawns.size(), 1u);
    // The coins begin 200 past the end of the take-off, at 1000 + 330 + 200 = 1530, and their
    // length of 2020 reaches exactly to the landing at 3550.
    EXPECT_FLOAT_EQ(coins->spawns[0].startZ, 1530.0f);
    EXPECT_FLOAT_EQ(coins->spawns[0].length, 2020.0f);
    EXPECT_FLOAT_EQ(coins->spawns[0].height, 95.0f);
    EXPECT_FLOAT_EQ(game->speed, 220.0f);
    EXPECT_FALSE(runner->characterController->detectCollisions);
    // The hit volume is off for the take-off alone and is back once the cruise begins. The
    // controller's collisions are checked again after the landing.
    EXPECT_FALSE(runner->characterCollider->enabled());
    EXPECT_FALSE(runner->IsGrounded.Value());

    // The take-off lifts the runner; the cruise holds it at flight height with the camera behind it.
    Frames(static_cast<int>(1.5f / kFrame) + 2);
    EXPECT_TRUE(runner->characterCollider->enabled());
    EXPECT_NEAR(runner->position().y, 95.0f, 1e-3f);
    EXPECT_NEAR(camera->position.y, runner->position().y + flypack->cameraOffset.y, 1e-3f);
    EXPECT_NEAR(camera->position.z, runner->z + flypack->cameraOffset.z, 1e-3f);
    EXPECT_NEAR(camera->target.y, runner->position().y + flypack->cameraAimOffset, 1e-3f);

    ASSERT_TRUE(FlyUntilLanded());
    const float landedAt = engine::Time::time();
    // The landing is noticed on a frame boundary, so it may come up to one frame late. The z check
    // below allows the distance flown in one frame for the same reason.
    EXPECT_NEAR(landedAt - takeOff, 11.5909f, kFrame + 1e-3f);
    EXPECT_NEAR(runner->z, 3550.0f, 220.0f * kFrame + 0.5f);
    // The flight ends in the air, not on the track: it lets the runner go at full height with no
    // vertical speed, so the fall starts from rest.
    EXPECT_NEAR(runner->position().y, 95.0f, 1e-3f);
    EXPECT_EQ(runner->verticalSpeed, 0.0f);
    EXPECT_TRUE(runner->characterController->detectCollisions);
    EXPECT_TRUE(runner->characterCollider->enabled());
    EXPECT_FALSE(flypack->isActive);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(coins->releases, 1);
    EXPECT_EQ(game->attachments.calls, (std::vector<std::string>{"PauseInFlypackMode", "ResumeAll"}));
    EXPECT_EQ(game->changes.size(), 2u);  // into the flight, back on foot
}

TEST_F(FlypackFlightTest, TheTakeOffRisesOnASmoothStepWhileTheCameraFollowsTheFlyAheadCurve) {
    MakeScene();
    // A straight line from (0, 0) to (1, 1) returns its input, so the camera check below can use
    // the ratio itself as the weight of the blend.
    flypack->flyAhead = engine::AnimationCurve();
    flypack->flyAhead.AddKey(engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f));
    flypack->flyAhead.AddKey(engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f));
    std::vector<float> ratios;
    flypack->OnFlyAheadUpdate.Add(flypack, [&](float ratio) { ratios.push_back(ratio); });
    const float cameraStartY = camera->position.y;

    StartJetpack();
    for (int frame = 0; frame < 74; ++frame) {
        Frame();
        SCOPED_TRACE(frame);
        ASSERT_EQ(ratios.size(), static_cast<std::size_t>(frame) + 1);
        const float ratio = ratios.back();
        // The first update reports 0 although the runner has already moved forward one step. That
        // is why the height follows frame while the z check uses frame + 1.
        EXPECT_NEAR(ratio, static_cast<float>(frame) * kFrame / 1.5f, 1e-4f);
        // The smooth step starts and ends with no slope. Halfway it gives 0.25 × 2 = 0.5, a height
        // of 47.5, and at a ratio of 0.2 it gives 0.04 × 2.6 = 0.104, a height of 9.88.
        const float s = ratio * ratio * (3.0f - 2.0f * ratio);
        const float height = 95.0f * s;
        EXPECT_NEAR(runner->position().y, height, 1e-3f);
        // The running and flying camera offsets are alike here, so only the curve's blend moves it up.
        EXPECT_NEAR(camera->position.y, cameraStartY + (height + 33.0f - cameraStartY) * ratio, 1e-3f);
        EXPECT_NEAR(runner->z, 1000.0f + 220.0f * kFrame * static_cast<float>(frame + 1), 1e-2f);
    }
    EXPECT_FALSE(runner->characterCollider->enabled());
    Frames(2);
    EXPECT_EQ(ratios.size(), 75u);  // the take-off's last step; the cruise follows
    EXPECT_TRUE(runner->characterCollider->enabled());
}

TEST_F(FlypackFlightTest, FlightsTheTrackLeavesLittleRoomForStillEnd) {
    // Cruise = (laid − 50) / 220 − 1.5 seconds; the coin trail is cruise × 220 − 200 long.
    const struct {
        const char* name;
        float laid;
        float cruise;
        bool trail;
    } cases[] = {
        {"nothing laid", 0.0f, -1.7273f, false},
        {"no cruise", 380.0f, 0.0f, false},
        {"a cruise too short for coins", 480.0f, 0.4545f, false},
        {"a cruise just long enough for coins", 600.0f, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a flight of its own, with empty coin records and the runner back at the
        // start.
        TearDown();
        SetUp();
        MakeScene();
        track->landingDistance = c.laid;
        StartJetpack();
        Frame();
        // With nothing laid the sum is −50 / 220 − 1.5 = −1.7273, so the cruise length can be
        // negative. A laid length of 600 gives 550 / 220 − 1.5 = 1 second and a trail of 220 − 200
        // = 20.
        EXPECT_NEAR(flypack->extendedFlyDuration, c.cruise, 1e-3f);
        EXPECT_EQ(coins->spawns.size(), c.trail ? 1u : 0u);
        const float takeOff = engine::Time::time();
        ASSERT_TRUE(FlyUntilLanded(600));
        const float flown = engine::Time::time() - takeOff;
        // A negative cruise counts as none: the take-off still runs its full 1.5 seconds and the
        // landing follows it.
        EXPECT_NEAR(flown, 1.5f + std::max(c.cruise, 0.0f), kFrame + 1e-3f);
        EXPECT_FALSE(flypack->isActive);
    }
}

TEST_F(FlypackFlightTest, OnlySidewaysSwipesChangeLaneAndTheyTakeTheFlightsLength) {
    MakeScene();
    game->speed = 240.0f;
    const struct {
        SwipeDir swipe;
        int movement;  // 0: ignored
    } cases[] = {{SwipeDir::Left, -1},
                 {SwipeDir::Right, 1},
                 {SwipeDir::Up, 0},
                 {SwipeDir::Down, 0},
                 {SwipeDir::None, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.swipe));
        runner->changes.clear();
        // The swipe is handed straight to the flight without starting one, so the lane change
        // depends just on the direction and on the game speed set above.
        flypack->HandleSwipe(c.swipe);
        if (c.movement == 0) {
            EXPECT_TRUE(runner->changes.empty());
        } else {
            ASSERT_EQ(runner->changes.size(), 1u);
            EXPECT_EQ(runner->changes[0].first, c.movement);
            // The time is 60 divided by the game speed, 0.25 seconds at 240, so a faster flight
            // changes lanes sooner.
            EXPECT_FLOAT_EQ(runner->changes[0].second, 60.0f / 240.0f);
        }
    }
}

TEST_F(FlypackFlightTest, ATakeOffDuringABounceStopsTheSpringShoesFirst) {
    MakeScene();
    spring->isActive = true;
    bool springActiveAtStart = true;
    // The state is sampled inside the event, which shows the order: the bounce has ended by the
    // time listeners hear of the flight. A check after the frame could not tell that.
    flypack->OnStart.Add(flypack, [&](bool) { springActiveAtStart = spring->isActive; });
    StartJetpack();
    Frame();
    EXPECT_EQ(spring->stops, 1);
    EXPECT_FALSE(springActiveAtStart);
}

TEST_F(FlypackFlightTest, ATakeOffUnderACoveredSectionBurstsItsCeilingOnceAboveTheCeilingHeight) {
    const struct {
        const char* name;
        bool covered;
    } cases[] = {{"covered", true}, {"open", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakeScene();
        engine::GameObject* burstObject = world().CreateGameObject("Burst");
        auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
        // Neither the object nor its particles may start by themselves, so an active object below
        // means the flight set the burst off.
        burst->SetPlayOnAwake(false);
        burstObject->SetActive(false);
        flypack->ceilingBrickExpolsion.Reset(burst);
        runner->isInsideCavelane = c.covered;

        StartJetpack();
        float burstHeight = -1.0f;
        for (int frame = 0; frame < 75 && burstHeight < 0.0f; ++frame) {
            Frame();
            if (burstObject->activeSelf()) burstHeight = runner->position().y;
        }
        if (!c.covered) {
            EXPECT_LT(burstHeight, 0.0f);
            EXPECT_FALSE(burstObject->activeSelf());
            continue;
        }
        // By the smooth step the runner is at 9.88 a fifth of the way up, so the burst falls just
        // after that point.
        ASSERT_GT(burstHeight, 10.0f);
        EXPECT_LT(burstHeight, 15.0f);  // the frame the runner rose above the ceiling
        EXPECT_TRUE(burst->isPlaying());
        // The burst also clears the covered flag. Setting it again below and finding it still set
        // after ten frames shows that the second visit went unhandled.
        EXPECT_FALSE(runner->IsInsideCavelane());
        // Back under a covered section later in the take-off, nothing bursts again.
        runner->isInsideCavelane = true;
        burst->Stop();
        Frames(10);
        EXPECT_FALSE(burst->isPlaying());
        EXPECT_TRUE(runner->IsInsideCavelane());
    }
}

TEST_F(FlypackFlightTest, TheHeadStartButtonEventsFireInTheFirstFlightOfARunOnly) {
    MakeScene();
    std::vector<float> hides;  // cruise progress at each raise
    std::vector<float> deactivations;
    const auto progress = [this] {
        return (engine::Time::time() - flypack->startTime) / flypack->extendedFlyDuration;
    };
    flypack->OnHidTurboHeadstartButtons.Add(flypack, [&] { hides.push_back(progress()); });
    flypack->OnDeactivateTurboHeadstart.Add(flypack, [&] { deactivations.push_back(progress()); });

    StartJetpack();
    ASSERT_TRUE(FlyUntilLanded());
    ASSERT_EQ(deactivations.size(), 1u);
    EXPECT_GT(deactivations[0], 0.9f);
    // Two frames of slack, turned into progress by dividing by the cruise length, as the event can
    // come just on the first frame past 0.9.
    EXPECT_LT(deactivations[0], 0.9f + 2.0f * kFrame / flypack->extendedFlyDuration);
    ASSERT_GT(hides.size(), 1u);  // every frame from 0.8 until the deactivation
    EXPECT_GT(hides.front(), 0.8f);
    EXPECT_LE(hides.back(), deactivations[0] + 1e-4f);
    const auto hidesInFirst = hides.size();

    game->changes.clear();
    // The default 2600 would give 2550 / 2000 − 1.5, a negative cruise, and the missing events
    // would then prove nothing. With 19500 the cruise lasts about 8.2 seconds.
    track->landingDistance = 19500.0f;  // room for a head start's cruise
    StartHeadStart();
    ASSERT_TRUE(FlyUntilLanded());
    EXPECT_EQ(deactivations.size(), 1u);
    EXPECT_EQ(hides.size(), hidesInFirst);
}

TEST_F(FlypackFlightTest, ARunLeftForTheMenuInMidFlightGivesTheRunnerItsCollisionsBack) {
    MakeScene();
    int stops = 0;
    flypack->OnStop.Add(flypack, [&] { ++stops; });
    StartJetpack();
    Frames(10);  // in the take-off: collisions and hit volume off
    // The flight must have switched both off first, or finding them on after the menu call would
    // show nothing.
    ASSERT_FALSE(runner->characterController->detectCollisions);
    ASSERT_FALSE(runner->characterCollider->enabled());

    // The menu replaces the run controller's routine; the flight is never stepped again.
    driver->routine = engine::Routine();
    game->OnStageMenuSequence.Invoke();
    EXPECT_FALSE(flypack->isActive);
    EXPECT_TRUE(runner->characterController->detectCollisions);
    EXPECT_TRUE(runner->characterCollider->enabled());
    EXPECT_EQ(stops, 1);

    game->OnStageMenuSequence.Invoke();  // staged again without a flight
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace FlypackTesting
