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

struct StumbleCase {
    const char* what;
    Type type;
    H horizontal;
    V vertical;
    const char* collider;
    bool stillStumbling;
    bool helmet;
    bool flight;   // jetpack or spring-shoe mode
    bool jumping;  // matters for the side rows only
    std::vector<std::string> expected;
};

class RenderingStumbleTest : public RenderingFixture {};

TEST_F(RenderingStumbleTest, EachStumbleAnswersWithItsClipFadeAndFollowUp) {
    const std::vector<StumbleCase> cases = {
        // A bush, or the two named colliders whatever the type: the mixed stumble, run again unless fatal.
        {"bush",
         Type::Bush,
         H::Center,
         V::Lower,
         "bush",
         false,
         false,
         false,
         false,
         {"CrossFade stumbleMix 0.05", "CrossFadeQueued run 0.5"}},
        {"bush, fatal",
         Type::Bush,
         H::Left,
         V::Upper,
         "bush",
         true,
         false,
         false,
         false,
         {"CrossFade stumbleMix 0.05"}},
        {"light signal as a normal centre hit",
         Type::Normal,
         H::Center,
         V::Middle,
         "lightSignal",
         false,
         true,
         false,
         false,
         {"CrossFade stumbleMix 0.05", "CrossFadeQueued run 0.5"}},
        {"power box as a side hit in flight",
         Type::Side,
         H::Right,
         V::Middle,
         "powerbox",
         false,
         false,
         true,
         true,
         {"CrossFade stumbleMix 0.05", "CrossFadeQueued run 0.5"}},
        // Side hits.
        {"side right",
         Type::Side,
         H::Right,
         V::Middle,
         "wall",
         false,
         false,
         false,
         false,
         {"CrossFade stumbleRightSide 0.2", "CrossFadeQueued run 0.02"}},
        {"side right corner",
         Type::Side,
         H::RightCorner,
         V::Middle,
         "wall",
         false,
         false,
         false,
         false,
         {"CrossFade stumbleRightSide 0.2", "CrossFadeQueued run 0.02"}},
        {"side left",
         Type::Side,
         H::Left,
         V::Lower,
         "wall",
         false,
         false,
         false,
         false,
         {"CrossFade stumbleLeftSide 0.2", "CrossFadeQueued run 0.02"}},
        {"side left corner",
         Type::Side,
         H::LeftCorner,
         V::Upper,
         "wall",
         false,
         true,
         false,
         false,
         {"CrossFade stumbleLeftSide 0.2", "CrossFadeQueued run 0.02"}},
        {"side left while jumping",
         Type::Side,
         H::Left,
         V::Middle,
         "wall",
         false,
         false,
         false,
         true,
         {"CrossFade stumbleLeftSide 0.2"}},
        {"side left, fatal",
         Type::Side,
         H::Left,
         V::Middle,
         "wall",
         true,
         false,
         false,
         false,
         {"CrossFade stumbleLeftSide 0.2"}},
        {"side centre",
         Type::Side,
         H::Center,
         V::Middle,
         "wall",
         false,
         false,
         false,
         false,
         {"CrossFadeQueued run 0.02"}},
        {"side right in flight",
         Type::Side,
         H::Right,
         V::Middle,
         "wall",
         false,
         false,
         true,
         false,
         {"CrossFadeQueued run 0.02"}},
        {"side left in flight while jumping",
         Type::Side,
         H::Left,
         V::Middle,
         "wall",
         false,
         false,
         true,
         true,
         {}},
        // Normal hits off the centre: played at once, the run clip queued after it unless fatal.
        {"normal left",
         Type::Normal,
         H::Left,
         V::Middle,
         "box",
         false,
         false,
         false,
         false,
         {"Play stumbleLeftSide", "PlayQueued run"}},
        {"normal left corner",
         Type::Normal,
         H::LeftCorner,
         V::Upper,
         "box",
         false,
         true,
         true,
         false,
         {"Play stumbleLeftCorner", "PlayQueued run"}},
        {"normal right corner",
         Type::Normal,
         H::RightCorner,
         V::Lower,
         "box",
         false,
         false,
         false,
         true,
         {"Play stumbleRightCorner", "PlayQueued run"}},
        {"normal right",
         Type::Normal,
         H::Right,
         V::Middle,
         "box",
         false,
         false,
         false,
         false,
         {"Play stumbleRightSide", "PlayQueued run"}},
        {"normal right, fatal",
         Type::Normal,
         H::Right,
         V::Middle,
         "box",
         true,
         false,
         false,
         false,
         {"Play stumbleRightSide"}},
        // Centre hits by height; the helmet shields head and middle only.
        {"centre upper",
         Type::Normal,
         H::Center,
         V::Upper,
         "box",
         false,
         false,
         false,
         false,
         {"CrossFade hitUpper 0.07"}},
        {"centre upper with helmet", Type::Normal, H::Center, V::Upper, "box", false, true, false, false, {}},
        {"centre middle",
         Type::Normal,
         H::Center,
         V::Middle,
         "box",
         true,
         false,
         true,
         false,
         {"CrossFade hitMid 0.07"}},
        {"centre middle with helmet",
         Type::Normal,
         H::Center,
         V::Middle,
         "box",
         false,
         true,
         false,
         false,
         {}},
        {"centre lower",
         Type::Normal,
         H::Center,
         V::Lower,
         "box",
         false,
         false,
         false,
         false,
         {"CrossFade stumbleFall 0.05", "CrossFadeQueued run 0.5"}},
        {"centre lower with helmet",
         Type::Normal,
         H::Center,
         V::Lower,
         "box",
         false,
         true,
         false,
         false,
         {"CrossFade stumbleFall 0.05", "CrossFadeQueued run 0.5"}},
        {"centre lower, fatal",
         Type::Normal,
         H::Center,
         V::Lower,
         "box",
         true,
         false,
         false,
         false,
         {"CrossFade stumbleFall 0.05"}},
    };
    for (const StumbleCase& c : cases) {
        SCOPED_TRACE(c.what);
        runner().SetIsStumbling(c.stillStumbling);
        game().Attachment().HHelmet.SetActive(c.helmet);
        game().flying = c.flight;
        runner().SetIsJumping(c.jumping);
        clips().ClearCalls();
        runner().NotifyOnStumble(c.type, c.horizontal, c.vertical, c.collider);
        EXPECT_EQ(Calls(), c.expected);
    }
}

TEST_F(RenderingStumbleTest, SpringShoeModeCountsAsFlightForSideHits) {
    game().bouncing = true;
    runner().NotifyOnStumble(Type::Side, H::Right, V::Middle, "wall");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CrossFadeQueued run 0.02"}));
}

TEST_F(RenderingStumbleTest, AMovingTrainSlidesTheRunnerTowardTheCameraOverHalfASecond) {
    body().transform()->SetPosition({-20.0f, 2.0f, 300.0f});
    const glm::vec3 target{12.0f, 40.0f - 33.0f, 300.0f};  // camera x, camera height less 33, runner's z
    runner().OnHitByTrain.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Play hitMoving"}));

    Step(15);  // a quarter second: about halfway
    const glm::vec3 halfway = body().transform()->position();
    EXPECT_NEAR(halfway.x, -4.0f, 1.5f);
    EXPECT_FLOAT_EQ(halfway.z, 300.0f);
    Step(20);
    EXPECT_NEAR(glm::distance(body().transform()->position(), target), 0.0f, 1e-3f);
    // The camera moving later does not move the end point.
    camera().transform()->SetPosition({-40.0f, 80.0f, 0.0f});
    Step(5);
    EXPECT_NEAR(glm::distance(body().transform()->position(), target), 0.0f, 1e-3f);
}

TEST_F(RenderingStumbleTest, AMovingTrainOnTheTutorialTrackOrWithTheHelmetNeitherAnimatesNorSlides) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial track" : "helmet active");
        track().SetIsRunningOnTutorialTrack(tutorial);
        game().Attachment().HHelmet.SetActive(!tutorial);
        const glm::vec3 start{-20.0f, 2.0f, 300.0f};
        body().transform()->SetPosition(start);
        clips().ClearCalls();
        runner().OnHitByTrain.Invoke();
        Step(40);
        EXPECT_TRUE(Calls().empty());
        EXPECT_NEAR(glm::distance(body().transform()->position(), start), 0.0f, 1e-4f);
    }
}

TEST_F(RenderingStumbleTest, AFallIntoWaterPlaysTheFallClip) {
    runner().OnFallIntoWater.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Play fallInto"}));
}

}  // namespace
}  // namespace RenderingTesting
