// Gravity, jumps, the coyote window, rolls and the squeeze, the forward step and Restart on the real
// controller at a fixed frame time.
#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "lanes_fixture.h"

namespace {

using LanesTesting::LanesFixture;

// The speed that carries a jump 20 high under a gravity of 200. Divided by 200 it gives 0.447 s to
// the top, and twice that, 0.894 s, back to the ground.
constexpr float kTakeOff = 89.4427f;  // sqrt(2 * 20 * 200)

class BasePlayerJumpTest : public LanesFixture {
  protected:
    // GoogleTest builds a new fixture for each test, so the counters start at 0 there; a test that
    // loops over cases has to reset them itself.
    int jumps = 0;
    int hangtimes = 0;
    int rolls = 0;
    std::vector<engine::Transform*> landings;

    void SetUp() override {
        LanesFixture::SetUp();
        runner().OnJump.Add([this] { ++jumps; });
        runner().OnHangtime.Add([this] { ++hangtimes; });
        runner().OnRoll.Add([this] { ++rolls; });
        runner().OnLanding.Add([this](engine::Transform* landed) { landings.push_back(landed); });
        // The first frames let the runner settle, so that tests begin on the ground.
        Step(3);
    }

    // On the ledge of MakeLedge(40, 60): restarts and runs until the runner has left it.
    void RunOffLedge() {
        // Restart puts the runner back at z 0, so each case of a loop runs the same stretch. The z
        // condition below keeps a brief loss of ground near the start from being taken for the
        // edge.
        runner().Restart();
        ASSERT_GT(StepUntil([this] { return Feet().z > 30.0f && !controller().isGrounded(); }), 0);
        // The runner must have fallen off without jumping, since the tests go on to ask for the
        // jump in the air.
        ASSERT_FALSE(runner().isJumping);
    }
};

TEST_F(BasePlayerJumpTest, JumpPeaksAtHalfTimeAndLandsOnTime) {
    ASSERT_TRUE(controller().isGrounded());
    const float ground = Feet().y;
    runner().Jump();
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(runner().isJumping);
    // The observable value changes within Jump() itself, before any frame is stepped.
    EXPECT_FALSE(runner().IsGrounded.Value());
    EXPECT_NEAR(runner().verticalSpeed, kTakeOff, 1e-3f);

    int frame = 0;
    int apexFrame = 0;
    int hangtimeFrame = 0;
    float apex = ground;
    const int touchDown = StepUntil([&] {
        ++frame;
        if (Feet().y > apex) {
            apex = Feet().y;
            apexFrame = frame;
        }
        if (hangtimes == 1 && hangtimeFrame == 0) hangtimeFrame = frame;
        // The first two frames are left out so that ground contact from the take-off is not
        // mistaken for the landing.
        return frame > 2 && controller().isGrounded();
    });
    ASSERT_GT(touchDown, 0);
    // At 60 frames a second the top is due around frame 27 and the touchdown around frame 54; the
    // tolerances allow for whole frames.
    EXPECT_NEAR(apexFrame * kFrame, 0.447f, kFrame);
    EXPECT_NEAR(touchDown * kFrame, 0.894f, 2 * kFrame);
    EXPECT_NEAR(apex - ground, 20.0f, 1.0f);
    EXPECT_NEAR(hangtimeFrame, apexFrame, 2) << "a jump turns into a fall past its top";
    EXPECT_TRUE(landings.empty()) << "landing is noticed at the next gravity step";

    Step();
    ASSERT_EQ(landings.size(), 1u);
    // The event passes the runner's own transform, not that of the ground it landed on.
    EXPECT_EQ(landings[0], runner().transform());
    EXPECT_FALSE(runner().isJumping);
    EXPECT_FALSE(runner().isFalling);
    EXPECT_TRUE(runner().IsGrounded.Value());
    EXPECT_EQ(hangtimes, 1);
    EXPECT_EQ(jumps, 1);
}

TEST_F(BasePlayerJumpTest, OffTheEdgeJumpStillWorksDownToMinusThirty) {
    struct Case {
        float verticalSpeed;
        bool jumps;
    };
    // A late jump needs a vertical speed above -30 and no higher than 0. Exactly -30 is already
    // too fast, and a runner moving up at 5 is refused as well.
    const Case cases[] = {{0.0f, true},    {-0.5f, true},   {-29.9f, true},
                          {-30.0f, false}, {-30.5f, false}, {5.0f, false}};
    MakeLedge(40.0f, 60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verticalSpeed);
        jumps = 0;
        RunOffLedge();
        // Cleared first so that the flag checked below can come only from this Jump(). Setting the
        // speed by hand then hits the limits exactly, which stepping would not.
        runner().inAirJump = false;
        runner().verticalSpeed = c.verticalSpeed;
        runner().Jump();
        EXPECT_EQ(runner().isJumping, c.jumps);
        EXPECT_EQ(jumps, c.jumps ? 1 : 0);
        // A refused jump is remembered only while falling: -30 sets the flag, 5 is refused and
        // forgotten.
        EXPECT_EQ(runner().inAirJump, !c.jumps && c.verticalSpeed < 0.0f);
        if (c.jumps) {
            // The take-off speed replaces the falling speed, so a jump at -29.9 is as strong as
            // one from the ground.
            EXPECT_NEAR(runner().verticalSpeed, kTakeOff, 1e-3f);
        }
    }
}

TEST_F(BasePlayerJumpTest, JumpAskedForWhileFallingHappensOnLanding) {
    MakeLedge(40.0f, 60.0f);
    RunOffLedge();
    // Past -30 the late jump is no longer allowed, so the request has to wait for the landing.
    ASSERT_GT(StepUntil([this] { return runner().verticalSpeed < -30.0f; }), 0);
    runner().Jump();
    EXPECT_FALSE(runner().isJumping);
    EXPECT_TRUE(runner().inAirJump);
    EXPECT_EQ(jumps, 0);

    ASSERT_GT(StepUntil([this] { return runner().isJumping; }), 0);
    EXPECT_EQ(jumps, 1);
    // The request is used up by the jump it causes, so one press gives one jump.
    EXPECT_FALSE(runner().inAirJump);
    EXPECT_TRUE(controller().isGrounded());
    EXPECT_NEAR(Feet().y, -60.0f, 0.5f) << "performed on the floor below";
    EXPECT_NEAR(runner().verticalSpeed, kTakeOff, 1e-3f);
}

TEST_F(BasePlayerJumpTest, RollInTheAirDives) {
    struct Case {
        bool fromHeight;
        float verticalSpeed;
    };
    // A plain roll dives at the take-off speed turned downward, about -89.44, and a roll from
    // height at -250, whatever the upward speed was.
    for (const Case& c : {Case{false, -kTakeOff}, Case{true, -250.0f}}) {
        SCOPED_TRACE(c.fromHeight);
        runner().Restart();
        rolls = 0;
        Step(2);
        runner().Jump();
        Step(5);
        runner().Roll(c.fromHeight);
        EXPECT_NEAR(runner().verticalSpeed, c.verticalSpeed, 1e-2f);
        EXPECT_TRUE(runner().isRolling);
        EXPECT_EQ(rolls, 1);

        // A value that neither dive would set, so a second roll that dived again would show.
        runner().verticalSpeed = -10.0f;
        runner().Roll();
        EXPECT_EQ(runner().verticalSpeed, -10.0f) << "a second roll changes nothing";
        EXPECT_EQ(rolls, 1);
        runner().EndRoll();
    }
}

TEST_F(BasePlayerJumpTest, RollSqueezesTheCapsulesAndEndRollRestoresThem) {
    runner().Roll();
    EXPECT_TRUE(runner().SqueezeCollider().Value());
    EXPECT_EQ(controller().height, 4.0f);
    // Height 4 around a centre at 2 spans 0 to 4 above the feet, so the squeezed controller keeps
    // its lower end on the ground.
    EXPECT_EQ(controller().center, glm::vec3(0.0f, 2.0f, kControllerCenter.z));
    EXPECT_EQ(hitVolume().height, 4.0f);
    EXPECT_EQ(hitVolume().center, glm::vec3(0.0f, 4.0f, kHitVolumeCenter.z));
    Step(10);
    EXPECT_TRUE(controller().isGrounded());

    runner().EndRoll();
    EXPECT_FALSE(runner().isRolling);
    EXPECT_FALSE(runner().SqueezeCollider().Value());
    EXPECT_EQ(controller().height, kControllerHeight);
    EXPECT_EQ(controller().center, kControllerCenter);
    EXPECT_EQ(hitVolume().height, kHitVolumeHeight);
    EXPECT_EQ(hitVolume().center, kHitVolumeCenter);

    // Another holder keeps the squeeze on after the roll ends.
    int other = 0;
    // The squeeze is kept by a set of holders, and an address serves as the key. It lasts until
    // the last holder is removed, here after the roll has given up its own hold.
    runner().SqueezeCollider().Add(&other);
    runner().Roll();
    runner().EndRoll();
    EXPECT_EQ(controller().height, 4.0f);
    runner().SqueezeCollider().Remove(&other);
    EXPECT_EQ(controller().height, kControllerHeight);
}

TEST_F(BasePlayerJumpTest, EndRollInTheAirDropsTwoUnits) {
    runner().Jump();
    Step(10);
    runner().Roll();
    // Read after Roll() and with no frame in between, so the 2 units are moved by EndRoll() alone.
    const float before = Feet().y;
    runner().EndRoll();
    EXPECT_NEAR(before - Feet().y, 2.0f, 1e-3f);
}

TEST_F(BasePlayerJumpTest, ForwardStepFollowsSpeedAndLeavesHeightWhenTheControllerIsOff) {
    const float z0 = runner().z;
    Step(60);
    // 60 frames are one second, so the distance equals the forward speed.
    EXPECT_NEAR(runner().z - z0, kForwardSpeed * 60 * kFrame, 0.01f);
    EXPECT_NEAR(Feet().z, runner().z, 1e-4f);
    EXPECT_NEAR(runner().lastGroundedY, Feet().y, 1e-4f);

    controller().SetEnabled(false);
    runner().Jump();
    const float y = Feet().y;
    const float z1 = runner().z;
    Step(10);
    // Compared exactly: the jump gives the runner an upward speed, yet none of it may reach the
    // position while z goes on as usual.
    EXPECT_EQ(Feet().y, y) << "a disabled controller is placed without the vertical part";
    EXPECT_NEAR(runner().z - z1, kForwardSpeed * 10 * kFrame, 0.01f);
}

TEST_F(BasePlayerJumpTest, RestartPutsTheRunnerBackAtTheStart) {
    runner().ChangeTrack(+1, kLaneTime);
    ASSERT_GT(StepUntil([this] { return runner().trackMovement == 0; }), 0);
    Step(20);
    runner().Jump();
    Step(5);
    runner().Roll();
    // This and the flags below are set to values a fresh start would not have, so that each check
    // after Restart() proves a reset. Only isFalling is expected to survive.
    runner().jumpHeight = 40.0f;
    runner().inAirJump = true;
    runner().isFalling = true;
    // Earlier restarts may have counted already, so only the increase is checked.
    const int intros = speed().intros;
    ASSERT_EQ(runner().trackIndex, 2);
    ASSERT_GT(runner().z, 50.0f);

    runner().Restart();
    EXPECT_EQ(runner().trackIndex, 1);
    EXPECT_EQ(runner().trackIndexTarget, 1);
    EXPECT_EQ(runner().trackIndexPosition, 1.0f);
    // x is measured from the left marker, which puts the middle lane at 20, while GetTrackX()
    // gives 0 for that lane.
    EXPECT_EQ(runner().x, 20.0f);
    EXPECT_EQ(runner().GetTrackX(), 0.0f);
    EXPECT_EQ(runner().z, 0.0f);
    EXPECT_EQ(runner().trackMovement, 0);
    EXPECT_EQ(runner().trackMovementNext, 0);
    EXPECT_FALSE(runner().SqueezeCollider().Value());
    EXPECT_EQ(controller().height, kControllerHeight);
    EXPECT_EQ(runner().verticalSpeed, 0.0f);
    EXPECT_EQ(runner().jumpHeight, 20.0f);
    EXPECT_FALSE(runner().inAirJump);
    EXPECT_FALSE(runner().isJumping);
    EXPECT_FALSE(runner().isRolling);
    EXPECT_TRUE(runner().isFalling) << "left as it was";
    // Differs from the controller's own flag, checked below: Restart() sets the controller on the
    // ground but leaves the observable value false.
    EXPECT_FALSE(runner().IsGrounded.Value());
    EXPECT_EQ(runner().lastGroundedY, 0.0f);
    EXPECT_EQ(speed().intros, intros + 1);
    EXPECT_TRUE(controller().isGrounded()) << "settled on the ground";
    EXPECT_NEAR(Feet().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Feet().z, 0.0f, 1e-4f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.2f);
}

}  // namespace
