// The player's stumbles, hits and falls, against the recording clip player.
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "rendering_fixture.h"

namespace RenderingTesting {
namespace {

using Type = BasePlayer::StumbleType;
using H = BasePlayer::StumbleHorizontalHit;
using V = BasePlayer::StumbleVerticalHit;

// Drives the player's stumble, train and water handlers and compares the clip calls they make, in
// order and with fade times, with what is expected. Most stumbles sit in one table: a row gives
// the hit and a set of these flags, and the loop puts the flags into the runner and the game
// before it raises the event. The train tests also step the world, because that answer moves the
// body over several frames.
enum State : unsigned {
    kNone = 0,
    kStillStumbling = 1u << 0,
    kHelmet = 1u << 1,
    kFlight = 1u << 2,   // jetpack or spring-shoe mode
    kJumping = 1u << 3,  // matters for the side rows only
};

// One hit and its full answer. The expected list is exact, so an empty one states that the handler
// must stay silent.
struct StumbleCase {
    const char* what;
    Type type;
    H horizontal;
    V vertical;
    const char* collider;
    unsigned state;  // the States that hold when the stumble comes
    Strings expected;
};

class RenderingStumbleTest : public RenderingFixture {};

TEST_F(RenderingStumbleTest, EachStumbleAnswersWithItsClipFadeAndFollowUp) {
    // The answers more than one row expects.
    const Strings nothing;
    // Each entry is verb, clip and fade time. The second call only queues the run clip, so it
    // follows the stumble instead of cutting it off.
    const Strings mixThenRun = {"CrossFade stumbleMix 0.05", "CrossFadeQueued run 0.5"};
    const Strings leftSide = {"CrossFade stumbleLeftSide 0.2"};
    const Strings leftSideThenRun = {"CrossFade stumbleLeftSide 0.2", "CrossFadeQueued run 0.02"};
    const Strings rightSideThenRun = {"CrossFade stumbleRightSide 0.2", "CrossFadeQueued run 0.02"};
    const Strings runAgain = {"CrossFadeQueued run 0.02"};
    const Strings fallThenRun = {"CrossFade stumbleFall 0.05", "CrossFadeQueued run 0.5"};
    // clang-format off
    const std::vector<StumbleCase> cases = {
        // A bush, or the two named colliders whatever the type: the mixed stumble, run again unless fatal.
        {"bush", Type::Bush, H::Center, V::Lower, "bush", kNone, mixThenRun},
        {"bush, fatal", Type::Bush, H::Left, V::Upper, "bush",
         kStillStumbling, {"CrossFade stumbleMix 0.05"}},
        {"light signal as a normal centre hit", Type::Normal, H::Center, V::Middle, "lightSignal",
         kHelmet, mixThenRun},
        {"power box as a side hit in flight", Type::Side, H::Right, V::Middle, "powerbox",
         kFlight | kJumping, mixThenRun},
        // Side hits.
        {"side right", Type::Side, H::Right, V::Middle, "wall", kNone, rightSideThenRun},
        {"side right corner", Type::Side, H::RightCorner, V::Middle, "wall", kNone, rightSideThenRun},
        {"side left", Type::Side, H::Left, V::Lower, "wall", kNone, leftSideThenRun},
        {"side left corner", Type::Side, H::LeftCorner, V::Upper, "wall", kHelmet, leftSideThenRun},
        {"side left while jumping", Type::Side, H::Left, V::Middle, "wall", kJumping, leftSide},
        {"side left, fatal", Type::Side, H::Left, V::Middle, "wall", kStillStumbling, leftSide},
        {"side centre", Type::Side, H::Center, V::Middle, "wall", kNone, runAgain},
        {"side right in flight", Type::Side, H::Right, V::Middle, "wall", kFlight, runAgain},
        {"side left in flight while jumping", Type::Side, H::Left, V::Middle, "wall",
         kFlight | kJumping, nothing},
        // Normal hits off the centre: played at once, the run clip queued after it unless fatal.
        {"normal left", Type::Normal, H::Left, V::Middle, "box",
         kNone, {"Play stumbleLeftSide", "PlayQueued run"}},
        {"normal left corner", Type::Normal, H::LeftCorner, V::Upper, "box",
         kHelmet | kFlight, {"Play stumbleLeftCorner", "PlayQueued run"}},
        {"normal right corner", Type::Normal, H::RightCorner, V::Lower, "box",
         kJumping, {"Play stumbleRightCorner", "PlayQueued run"}},
        {"normal right", Type::Normal, H::Right, V::Middle, "box",
         kNone, {"Play stumbleRightSide", "PlayQueued run"}},
        {"normal right, fatal", Type::Normal, H::Right, V::Middle, "box",
         kStillStumbling, {"Play stumbleRightSide"}},
        // Centre hits by height; the helmet shields head and middle only.
        {"centre upper", Type::Normal, H::Center, V::Upper, "box", kNone, {"CrossFade hitUpper 0.07"}},
        {"centre upper with helmet", Type::Normal, H::Center, V::Upper, "box", kHelmet, nothing},
        {"centre middle", Type::Normal, H::Center, V::Middle, "box",
         kStillStumbling | kFlight, {"CrossFade hitMid 0.07"}},
        {"centre middle with helmet", Type::Normal, H::Center, V::Middle, "box", kHelmet, nothing},
        {"centre lower", Type::Normal, H::Center, V::Lower, "box", kNone, fallThenRun},
        {"centre lower with helmet", Type::Normal, H::Center, V::Lower, "box", kHelmet, fallThenRun},
        {"centre lower, fatal", Type::Normal, H::Center, V::Lower, "box",
         kStillStumbling, {"CrossFade stumbleFall 0.05"}},
    };
    // clang-format on
    for (const StumbleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All four conditions are written for every row, on or off, because the rows share one
        // runner and one game: the helmet of "centre upper with helmet" would otherwise silence
        // the next row. Being in a stumble already is what the rows call fatal, and it takes the
        // queued run away.
        runner().SetIsStumbling((c.state & kStillStumbling) != 0);
        game().Attachment().HHelmet()->SetActive((c.state & kHelmet) != 0);
        // For example kFlight | kJumping is 4 + 8 = 12: the test for 4 and the one for 8 give
        // true, those for 1 and 2 give false.
        game().flying = (c.state & kFlight) != 0;
        runner().SetIsJumping((c.state & kJumping) != 0);
        // Cleared after the state is set, so that calls caused by changing the state are not taken
        // for the stumble's answer.
        clips().ClearCalls();
        runner().NotifyOnStumble(c.type, c.horizontal, c.vertical, c.collider);
        EXPECT_EQ(Calls(), c.expected);
    }
}

TEST_F(RenderingStumbleTest, SpringShoeModeCountsAsFlightForSideHits) {
    // Sets the other of the two flight flags and expects the same answer as the row "side right in
    // flight": no side clip, only the run clip queued.
    game().bouncing = true;
    runner().NotifyOnStumble(Type::Side, H::Right, V::Middle, "wall");
    EXPECT_EQ(Calls(), (Strings{"CrossFadeQueued run 0.02"}));
}

TEST_F(RenderingStumbleTest, AMovingTrainSlidesTheRunnerTowardTheCameraOverHalfASecond) {
    body().transform()->SetPosition({-20.0f, 2.0f, 300.0f});
    // Comes to (12, 7, 300). Only x and y change on the way, so z must read 300 at every check.
    const glm::vec3 target{12.0f, 40.0f - 33.0f, 300.0f};  // camera x, camera height less 33, runner's z
    runner().OnHitByTrain.Invoke();
    EXPECT_EQ(Calls(), (Strings{"Play hitMoving"}));

    Step(15);  // a quarter second: about halfway
    const glm::vec3 halfway = body().transform()->position();
    // Halfway between -20 and 12 is -4. An even slide covers 32 units in 30 steps, about 1.07 a
    // step, so the tolerance of 1.5 forgives one frame of offset.
    EXPECT_NEAR(halfway.x, -4.0f, 1.5f);
    EXPECT_FLOAT_EQ(halfway.z, 300.0f);
    // Makes 35 steps in all, past the 30 that half a second takes, so the body must have arrived.
    Step(20);
    EXPECT_NEAR(glm::distance(body().transform()->position(), target), 0.0f, 1e-3f);
    // The camera moving later does not move the end point.
    camera().transform()->SetPosition({-40.0f, 80.0f, 0.0f});
    // The slide is over by now; these steps give a body that still followed the camera the time to
    // show it.
    Step(5);
    EXPECT_NEAR(glm::distance(body().transform()->position(), target), 0.0f, 1e-3f);
}

TEST_F(RenderingStumbleTest, AMovingTrainOnTheTutorialTrackOrWithTheHelmetNeitherAnimatesNorSlides) {
    // Exactly one of the two conditions holds in each pass, the tutorial track in the first and
    // the helmet in the second, so each must block the answer by itself.
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial track" : "helmet active");
        track().SetIsRunningOnTutorialTrack(tutorial);
        game().Attachment().HHelmet()->SetActive(!tutorial);
        const glm::vec3 start{-20.0f, 2.0f, 300.0f};
        // Put back for each pass, so a slide in the first could not distort the second.
        body().transform()->SetPosition(start);
        clips().ClearCalls();
        runner().OnHitByTrain.Invoke();
        // Forty steps are longer than the half-second slide, so a slide that began late would
        // still be seen.
        Step(40);
        EXPECT_TRUE(Calls().empty());
        EXPECT_NEAR(glm::distance(body().transform()->position(), start), 0.0f, 1e-4f);
    }
}

TEST_F(RenderingStumbleTest, AFallIntoWaterPlaysTheFallClip) {
    runner().OnFallIntoWater.Invoke();
    EXPECT_EQ(Calls(), (Strings{"Play fallInto"}));
}

}  // namespace
}  // namespace RenderingTesting
