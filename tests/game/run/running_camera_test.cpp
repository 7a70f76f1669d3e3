// The on-foot camera: height through jumps and falls, the tunnel and stair curves, the covered-section
// ceiling.
#include <algorithm>

#include "running_fixture.h"

namespace RunningTesting {
namespace {

// Tolerance in world units for a camera that has settled; the touch-down blip gets its own wider
// bound.
constexpr float kNear = 0.01f;

class RunningCameraTest : public RunningFixture {};

TEST_F(RunningCameraTest, AJumpOnFlatGroundLeavesTheCameraHeight) {
    BeginRunning();
    RunTo(60.0f);
    const float ground = runner->position().y;
    const float cameraHeight = camera->position.y;
    EXPECT_NEAR(cameraHeight, ground + running->cameraOffset.y, kNear);

    // The scripted jump clears IsGrounded within this call, so the loop below starts with the
    // runner already counted as airborne.
    running->HandleSwipe(SwipeDir::Up);
    float peak = ground;
    float cameraLow = cameraHeight;
    float cameraHigh = cameraHeight;
    // Counts grounded frames only: the short-circuit in the loop condition leaves it alone in the
    // air, so the watch goes on for five more frames after the landing.
    int frames = 0;
    do {
        Frame();
        peak = std::max(peak, runner->position().y);
        cameraLow = std::min(cameraLow, camera->position.y);
        cameraHigh = std::max(cameraHigh, camera->position.y);
    } while ((!runner->IsGrounded.Value() || frames++ < 5) && frames < 200);

    // Shows that the jump really took place; without it a steady camera would prove nothing.
    EXPECT_GT(peak - ground, 15.0f);
    // The touch-down frame reports the height before its last move as grounded: a blip of a fraction of
    // a unit through the follower, against a jump of 20.
    EXPECT_NEAR(cameraLow, cameraHeight, kNear);
    EXPECT_NEAR(cameraHigh, cameraHeight, 0.5f);
    // Thirty frames of 0.02 give the follower 0.6 seconds to lose the blip before the strict
    // check.
    Frames(30);
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
}

TEST_F(RunningCameraTest, RunningOffARoofLowersTheCameraWithTheRunner) {
    // The roof ends at z = 100 and the runner moves 2 units a frame, so the reading at 90 is taken
    // five frames before the edge.
    AddSurface("HitTrain", 20.0f, -50.0f, 100.0f);
    PlaceRunner({0.0f, 20.0f, 0.0f});
    BeginRunning();
    RunTo(90.0f);
    const float roofCamera = camera->position.y;
    EXPECT_NEAR(roofCamera, runner->position().y + running->cameraOffset.y, kNear);

    // Half-way down the camera has already come down well below the roof's height.
    while (runner->position().y > 10.0f && runner->z < 400.0f) Frame();
    // With the runner at 10 or lower and not yet landed, a camera that waited for the touch-down
    // would still be at roofCamera.
    EXPECT_LT(camera->position.y, roofCamera - 5.0f);

    RunTo(300.0f);
    EXPECT_NEAR(camera->position.y, runner->position().y + running->cameraOffset.y, kNear);
}

TEST_F(RunningCameraTest, ATunnelDipsTheCameraInItsMiddle) {
    BeginRunning();
    RunTo(100.0f);
    const float cameraHeight = camera->position.y;
    const float aimHeight = camera->target.y;
    const float start = runner->z;
    // The curve counts from the runner's z at this call: over a length of 200 the deepest point is
    // 100 units in, where the camera drops by 20 and its aim by 10.
    running->StartTunnel(200.0f);

    RunTo(start + 100.0f);
    EXPECT_NEAR(camera->position.y, cameraHeight - 20.0f, kNear);
    EXPECT_NEAR(camera->target.y, aimHeight - 10.0f, kNear);
    RunTo(start + 200.0f);
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
    EXPECT_NEAR(camera->target.y, aimHeight, kNear);
    // EndTunnel has not been called yet, so this checks that the offset stays at zero beyond the
    // curve's length.
    RunTo(start + 300.0f);
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
    running->EndTunnel();
}

// One stair direction. The name becomes the test's suffix, so it has to be unique and made of
// letters and digits.
struct StairCase {
    const char* name;
    bool up;
    float aimChange;  // at the ends of the ramps
};

class RunningStairTest : public RunningFixture, public ::testing::WithParamInterface<StairCase> {};

TEST_P(RunningStairTest, OnAStairOnlyTheAimFollowsHalfTheCurve) {
    const StairCase& stairCase = GetParam();
    auto* stair = world().CreateGameObject("Stair")->AddComponent<FixedStair>();
    BeginRunning();
    RunTo(100.0f);
    const float cameraHeight = camera->position.y;
    const float aimHeight = camera->target.y;
    const float start = runner->z;
    if (stairCase.up)
        running->StartUpstair(300.0f, stair);
    else
        running->StartDownstair(300.0f, stair);
    EXPECT_TRUE(running->inStair);
    // The stair sits in the `tunnel` reference, which the height queries further down read
    // through.
    EXPECT_EQ(running->tunnel.get(), stair);

    // The ramps end at their keys; the camera itself stays at its height all along.
    RunTo(start + 66.0f);
    // On a stair of 300 the ramps end 66 units from either end, at 66 and 234. Steps of 2 units
    // land on both, so the aim is read right at the keys.
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
    EXPECT_NEAR(camera->target.y, aimHeight + stairCase.aimChange, kNear);
    RunTo(start + 150.0f);
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
    RunTo(start + 234.0f);
    EXPECT_NEAR(camera->position.y, cameraHeight, kNear);
    EXPECT_NEAR(camera->target.y, aimHeight + stairCase.aimChange, kNear);
    // Without an argument the height is taken at the runner's z, measured from where the stair
    // began: 234 units in at slope 0.5 gives 117. The next line passes a z of its own, 40 units
    // in, for 20.
    EXPECT_NEAR(running->GetStairYAtZ(), (runner->z - start) * stair->slope, kNear);
    EXPECT_NEAR(running->GetStairYAtZ(start + 40.0f), 40.0f * stair->slope, kNear);
    // Changed after the stair has started, to show that the delta is asked of the stair on each
    // call and not kept from the start.
    stair->deltaY = 7.0f;
    EXPECT_FLOAT_EQ(running->GetDeltaY(runner->z), 7.0f);

    RunTo(start + 300.0f);
    EXPECT_NEAR(camera->target.y, aimHeight, kNear);
    const float heightAtExit = runner->position().y;
    if (stairCase.up) {
        running->EndUpstair();
    } else {
        // A height the runner is never at, so the check below passes only if EndDownstair itself
        // writes the runner's current height.
        runner->lastGroundedY = -50.0f;
        running->EndDownstair();
        EXPECT_FLOAT_EQ(runner->lastGroundedY, heightAtExit);
    }
    EXPECT_FALSE(running->inStair);
    EXPECT_EQ(running->tunnel.get(), nullptr);
    // The stair object still reports a delta of 7, so the zeros here come from the state having
    // let go of it.
    EXPECT_FLOAT_EQ(running->GetStairYAtZ(), 0.0f);
    EXPECT_FLOAT_EQ(running->GetDeltaY(runner->z), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Stairs, RunningStairTest,
                         ::testing::Values(StairCase{"Up", true, -10.0f}, StairCase{"Down", false, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CeilingCase {
    const char* name;
    float maxY;
    float stairDelta;  // < 0: not on a stair
};

class RunningCeilingTest : public RunningFixture, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(RunningCeilingTest, InsideTheCoveredSectionTheCameraStaysUnderTheCeiling) {
    const CeilingCase& ceiling = GetParam();
    BeginRunning();
    RunTo(60.0f);
    const float cameraHeight = camera->position.y;
    const float aimHeight = camera->target.y;
    // Zero counts as being on a stair with no delta; only a negative value means no stair.
    const bool onStair = ceiling.stairDelta >= 0.0f;
    if (onStair) {
        auto* stair = world().CreateGameObject("Stair")->AddComponent<FixedStair>();
        stair->deltaY = ceiling.stairDelta;
        // Long enough that the three frames below, 6 units of running, stay near its start.
        running->StartUpstair(1000.0f, stair);
    }
    runner->isInsideCavelane = true;
    runner->cavelaneMaxY = ceiling.maxY;
    Frames(3);
    // The stair's delta raises the ceiling: the cases give 25, then 25 + 5 = 30, then 50. The
    // minimum below leaves the camera at its own height when the ceiling is above it.
    const float limit = ceiling.maxY + (onStair ? ceiling.stairDelta : 0.0f);
    const float expected = std::min(cameraHeight, limit);
    EXPECT_NEAR(camera->position.y, expected, kNear);
    // The aim comes down by as much as the camera (on a stair it also follows the stair's curve).
    if (!onStair) {
        EXPECT_NEAR(camera->target.y, aimHeight - (cameraHeight - expected), kNear);
    }
}

INSTANTIATE_TEST_SUITE_P(Ceilings, RunningCeilingTest,
                         ::testing::Values(CeilingCase{"Low", 25.0f, -1.0f},
                                           CeilingCase{"LowOnAStair", 25.0f, 5.0f},
                                           CeilingCase{"AboveTheCamera", 50.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace RunningTesting
