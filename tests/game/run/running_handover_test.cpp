// The camera hand-over from height when the on-foot state begins after a flight or a bounce.
#include <algorithm>

#include "engine/util/mathf.h"
#include "running_fixture.h"

namespace RunningTesting {
namespace {

constexpr float kNear = 0.01f;

class RunningHandOverTest : public RunningFixture {
  protected:
    // The runner in the air at `height`, the camera above and behind it.
    void StartInTheAir(float height, float cameraHeight) {
        // Unlike PlaceRunner this makes no settling move, so the runner stays in the air. The
        // state looks at these heights in its first step, in the next frame, so they have to be
        // set before any frame runs.
        runner->transform()->SetPosition({0.0f, height, 0.0f});
        camera->position = {0.0f, cameraHeight, -33.0f};
        camera->target = {0.0f, cameraHeight - 13.0f, 0.0f};
        BeginRunning();
    }
};

TEST_F(RunningHandOverTest, FromAFlightTheCameraBlendsDownOverOneSecondUntilTheRunnerLands) {
    runner->gravity = 100.0f;                   // a fall longer than the blend
    running->ySmoothDurationPogostick = 1e-4f;  // the running height follows the runner at once
    StartInTheAir(95.0f, 200.0f);
    // 200 - 93 = 107, the camera's height above the runner when the blend begins.
    const float startDistance = 200.0f - (95.0f - 2.0f);  // the entry moves the runner 2 down

    int frame = 0;
    bool sawFullBlend = false;
    for (; frame < 200; ++frame) {
        Frame();
        // Leaves before the checks, because on the landing frame the hand-over is already
        // finished.
        if (runner->IsGrounded.Value()) break;
        ASSERT_TRUE(running->transitionFromHeight) << "frame " << frame;
        const float runnerY = runner->position().y;
        // Frame 0 has a blend of 0, frame 25 is half-way, and from frame 50 on it is held at 1.
        const float blend = std::min(1.0f, static_cast<float>(frame) * kFrame / 1.0f);
        // The starting end of the blend falls with the runner, always 107 above it, so the camera
        // comes down even while the blend is near zero.
        const float from = runnerY + startDistance;
        // The running height: the last grounded height once the controller touches down.
        const bool touching = runner->characterController->isGrounded();
        const float to = (touching ? runner->lastGroundedY : runnerY) + running->cameraOffset.y;
        EXPECT_NEAR(camera->position.y, engine::Mathf::SmoothStep(from, to, blend), 0.05f)
            << "frame " << frame;
        sawFullBlend = sawFullBlend || blend >= 1.0f;
    }
    // Without this a fall shorter than 51 frames would pass with the held end of the blend never
    // checked.
    EXPECT_TRUE(sawFullBlend);
    ASSERT_TRUE(runner->IsGrounded.Value());
    // It ends on the first grounded frame, with the camera at its running place.
    EXPECT_FALSE(running->transitionFromHeight);
    EXPECT_NEAR(camera->position.y, runner->position().y + running->cameraOffset.y, 0.5f);
    Frames(30);
    EXPECT_NEAR(camera->position.y, runner->position().y + running->cameraOffset.y, kNear);
}

TEST_F(RunningHandOverTest, AQueuedJumpEndsTheHandOverAsSoonAsTheControllerTouchesDown) {
    StartInTheAir(95.0f, 130.0f);
    Frame();
    // Queued after the first step, so the hand-over has already begun when the jump is asked for.
    runner->inAirJump = true;
    for (int frame = 0; frame < 200 && !runner->characterController->isGrounded(); ++frame) {
        ASSERT_TRUE(running->transitionFromHeight) << "frame " << frame;
        Frame();
    }
    ASSERT_TRUE(runner->characterController->isGrounded());
    // The controller touches the ground but the runner does not count as grounded, so the
    // hand-over ended on the contact itself, unlike a plain landing.
    EXPECT_FALSE(runner->IsGrounded.Value());
    EXPECT_FALSE(running->transitionFromHeight);
}

TEST_F(RunningHandOverTest, AHandOverOfNoLengthIsAlreadyBlended) {
    // With no length there is no frame at the starting distance: the very first step has to put
    // both camera and aim at their running heights.
    running->transitionTimeFlypack = 0.0f;
    running->ySmoothDurationPogostick = 1e-4f;
    StartInTheAir(95.0f, 200.0f);
    Frame();
    ASSERT_TRUE(running->transitionFromHeight);
    EXPECT_NEAR(camera->position.y, runner->position().y + running->cameraOffset.y, 0.05f);
    EXPECT_NEAR(camera->target.y, runner->position().y + running->cameraAimOffset, 0.05f);
}

TEST_F(RunningHandOverTest, TheCoveredSectionCeilingWaitsForTheEndOfTheHandOver) {
    StartInTheAir(95.0f, 130.0f);
    runner->isInsideCavelane = true;
    // Far below the camera's 130. Applied during the hand-over it would pull the camera down to
    // 10, so a height above 50 shows it was not used yet.
    runner->cavelaneMaxY = 10.0f;
    Frames(5);
    ASSERT_TRUE(running->transitionFromHeight);
    EXPECT_GT(camera->position.y, 50.0f);
}

TEST_F(RunningHandOverTest, AfterABounceTheRollingHandOverHoldsTheCameraUntilTheRunnerIs33Below) {
    running->transitionFromPogostick = true;
    // The camera starts only 20 above the runner, less than its running offset, so it has to wait
    // for the runner to drop.
    StartInTheAir(150.0f, 170.0f);
    Frame();
    ASSERT_TRUE(running->transitionFromHeight);
    bool followed = false;
    for (int frame = 0; frame < 300 && !runner->IsGrounded.Value(); ++frame) {
        const float runnerY = runner->position().y;
        const float cameraY = camera->position.y;
        // While the gap is smaller than the running offset the camera holds at 170. With an offset
        // of 33 that lasts until the runner is down at 137.
        if (cameraY - runnerY < running->cameraOffset.y - kNear) {
            // Following is one-way: once the camera has started down, the gap may not shrink below
            // the offset again.
            ASSERT_FALSE(followed) << "frame " << frame;
            EXPECT_NEAR(cameraY, 170.0f, kNear) << "frame " << frame;
        } else {
            followed = true;
            EXPECT_NEAR(cameraY, runnerY + running->cameraOffset.y, kNear) << "frame " << frame;
        }
        Frame();
    }
    // Guards against a landing before the gap opened, which would leave the following half
    // unchecked.
    EXPECT_TRUE(followed);
    EXPECT_FALSE(running->transitionFromHeight);
    EXPECT_FALSE(running->transitionFromPogostick);
}

struct BounceCase {
    const char* name;
    float height;
    int springJumpsLeft;
    // Whether the spring flag is still set after one frame of the hand-over.
    bool pogostickAfterFirstStep;
};

class RunningBounceTest : public RunningHandOverTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(RunningBounceTest, TheSpringFlagClearsInTheBlendOnceNoJumpsAreLeft) {
    const BounceCase& bounce = GetParam();
    game->springJumpsLeft = bounce.springJumpsLeft;
    running->transitionFromPogostick = true;
    // The camera starts 33 above the runner in each case, so only the height and the jumps left
    // differ.
    StartInTheAir(bounce.height, bounce.height + 33.0f);
    Frame();
    EXPECT_TRUE(running->transitionFromHeight);
    EXPECT_EQ(running->transitionFromPogostick, bounce.pogostickAfterFirstStep);
}

// At 160 the blend is used and clears the flag when no jumps are left; one jump left keeps it. At
// 150 the rolling hand-over is used, which keeps the flag even with none left.
INSTANTIATE_TEST_SUITE_P(Bounces, RunningBounceTest,
                         ::testing::Values(BounceCase{"HighNoJumpsLeft", 160.0f, 0, false},
                                           BounceCase{"HighJumpsLeft", 160.0f, 1, true},
                                           BounceCase{"LowRollingKeepsIt", 150.0f, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningHandOverTest, OnTheGroundOrOutsideTheFlightBandNoHandOverStarts) {
    // The spring flag is not set here, so height alone decides: 95 starts a hand-over in the tests
    // above, while 140 does not.
    StartInTheAir(140.0f, 170.0f);
    Frame();
    EXPECT_FALSE(running->transitionFromHeight);
}

TEST_F(RunningHandOverTest, InARaceNoHandOverStarts) {
    game->SetGameManager(false);
    // Both triggers are present, the height of 95 and the spring flag, so only the race mode can
    // be what prevents the hand-over.
    running->transitionFromPogostick = true;
    StartInTheAir(95.0f, 130.0f);
    Frame();
    EXPECT_FALSE(running->transitionFromHeight);
    // The camera was put at 130 and has to be at its running place after a single frame, with no
    // blend in between.
    EXPECT_NEAR(camera->position.y, runner->position().y + running->cameraOffset.y, 0.5f);
}

}  // namespace
}  // namespace RunningTesting
