/*
 * Pins the numeric behaviour of the engine::Mathf helpers: rounding, blending, angle wrapping,
 * damped motion, vectors and rotations. Angles are in degrees throughout. Exact comparison is kept
 * for results that must come out bit for bit, such as clamped ends and degenerate input, and a
 * tolerance is used elsewhere. The SmoothDamp tests carry a velocity from call to call, so their
 * steps depend on order. Rotations are mostly compared by the angle between them or by where they
 * send a known vector, because different components can describe the same rotation.
 */
#include "engine/util/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace {

using engine::Quaternion;
using engine::Vector3;
namespace Mathf = engine::Mathf;

// Compares per component, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A half goes to the even neighbour: 0.5 and 2.5 go down to 0 and 2, while 1.5 and 3.5 go up to 2
// and 4. Values outside the int range stop at its limits and NaN gives 0, since a plain cast of
// either would be undefined behaviour.
TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999f, 2},
        {2.5001f, 3},
        {-2.6f, -3},
        {1e20f, INT_MAX},
        {-1e20f, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
    }
}

TEST(MathfTest, BlendsClampTheirFactor) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the result is fixed at 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    ExpectNear(Mathf::Lerp(Vector3(0), Vector3(10, 20, 30), 2.0f), Vector3(10, 20, 30));
    // The weight is 3t² - 2t³ with t = 0.25: 0.1875 - 0.03125 = 0.15625, so the result is 1.5625.
    // The ends may also run downwards, as the 4 to 2 case shows.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 10.0f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(4.0f, 2.0f, 0.5f), 3.0f);
}

// Repeat brings negative input into range too: -0.5 with length 3 gives 2.5. PingPong runs up and
// back over twice its length, so 3 on a length of 2 has come back to 1. DeltaAngle takes the short
// way, from 10 to 350 as -20, and gives a half turn as +180.
TEST(MathfTest, WrappingHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_EQ(Mathf::Repeat(1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is not wrapped: half of the 20 degrees from 350 is added, giving 360 rather than
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Once the step covers the remaining 20 degrees, the target itself comes back, as 10 and not
    // as 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -5.0f, 1.5f), -0.5f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 1.5f), 2.0f);
}

TEST(MathfTest, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampMatchesTheCriticallyDampedStep) {
    float velocity = 0.0f;
    float position = 0.0f;
    // Position and velocity after each of three steps of 0.1. The velocity is passed by reference
    // and feeds the next step, so an error in it would show up in later positions too.
    const float expected[][2] = {{0.172634f, 3.275789f}, {0.610558f, 5.365396f}, {1.212049f, 6.590963f}};
    for (const auto& step : expected) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
        EXPECT_NEAR(position, step[0], 1e-4f);
        EXPECT_NEAR(velocity, step[1], 1e-4f);
    }
    // Close to the exact spring 10 - 10 (1 + 2t) e^(-2t) after the first step.
    float v = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, v, 1.0f, Mathf::Infinity, 0.1f), 0.17523f, 0.005f);
}

// The arguments after the velocity are the smoothing time, the speed limit and the step time. With
// a limit of 2 and steps of 0.1, no move may exceed 0.2; the extra 1e-4 allows for float rounding.
TEST(MathfTest, SmoothDampHonoursMaxSpeedAndNeverOvershoots) {
    float velocity = 0.0f;
    float position = 0.0f;
    const float limited[] = {0.061562f, 0.195014f, 0.357381f};
    for (float expected : limited) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.5f, 2.0f, 0.1f);
        EXPECT_NEAR(position, expected, 1e-4f);
    }
    // Covering 10 units at no more than 0.2 a step takes at least 50 steps, so 2000 leave ample
    // time to settle. ASSERT stops the loop at the first bad step instead of repeating the
    // failure.
    for (int i = 0; i < 2000; ++i) {
        const float before = position;
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.5f, 2.0f, 0.1f);
        ASSERT_LE(position, 10.0f);
        ASSERT_LE(position - before, 2.0f * 0.1f + 1e-4f);
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);

    // Arriving from above.
    velocity = 0.0f;
    position = 5.0f;
    for (int i = 0; i < 200; ++i) {
        position = Mathf::SmoothDamp(position, 0.0f, velocity, 0.3f, Mathf::Infinity, 0.05f);
        ASSERT_GE(position, 0.0f);
    }
    EXPECT_NEAR(position, 0.0f, 1e-3f);
}

// With a step time of zero, a velocity worked out as distance over time would be 0 / 0, or NaN,
// and would spoil every later call that received it.
TEST(MathfTest, SmoothDampWithoutTimeLeavesStateAlone) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
    Vector3 v(1.0f);
    ExpectNear(Mathf::SmoothDamp(Vector3(1), Vector3(5), v, 1.0f, Mathf::Infinity, 0.0f), Vector3(1));
    EXPECT_FALSE(std::isnan(v.x));
}

TEST(MathfTest, VectorSmoothDampAgreesWithTheScalarOneAlongAnAxis) {
    float scalarVelocity = 0.0f;
    float scalar = 0.0f;
    Vector3 velocity(0.0f);
    Vector3 position(0.0f);
    for (int i = 0; i < 50; ++i) {
        scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 0.5f, 3.0f, 0.05f);
        position = Mathf::SmoothDamp(position, Vector3(0, 0, 10), velocity, 0.5f, 3.0f, 0.05f);
        ASSERT_NEAR(position.z, scalar, 1e-4f);
        ASSERT_EQ(position.x, 0.0f);
    }
    // The speed limit applies to the length of the move, not to each axis.
    Vector3 diagonalVelocity(0.0f);
    const Vector3 moved =
        Mathf::SmoothDamp(Vector3(0), Vector3(100, 100, 0), diagonalVelocity, 0.1f, 1.0f, 0.1f);
    EXPECT_NEAR(moved.x, moved.y, 1e-5f);
    // A limit of 1 over 0.1 allows a move 0.1 long. Limiting x and y separately would let the
    // diagonal reach about 0.141.
    EXPECT_LT(glm::length(moved), 0.1f + 1e-4f);
}

// Vectors too short to give a reliable direction normalize to zero, as 1e-7 does, rather than to a
// huge or NaN result. Project does not need a unit axis: (3, 4, 5) onto (0, 2, 0) is 8 / 4 times
// the axis, or (0, 4, 0).
TEST(MathfTest, VectorHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
    ExpectNear(Mathf::Normalize(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Mathf::Normalize(Vector3(0)), Vector3(0));
    EXPECT_EQ(Mathf::Normalize(Vector3(1e-7f, 0, 0)), Vector3(0));
    ExpectNear(Mathf::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Mathf::Project(Vector3(3, 4, 5), Vector3(0)), Vector3(0));
    ExpectNear(Mathf::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 1, 0)), Vector3(3, 0, 5));
    ExpectNear(Mathf::Cross(Vector3(0, 1, 0), Vector3(0, 0, 1)), Vector3(1, 0, 0));
    EXPECT_EQ(Mathf::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
    EXPECT_EQ(Mathf::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
}

// The single turns fix the sense of rotation for each axis: a positive x turn tips forward down, y
// swings it right, and z lifts right to up.
TEST(MathfTest, EulerAppliesZThenXThenY) {
    const Vector3 forward(0, 0, 1);
    const Vector3 right(1, 0, 0);
    ExpectNear(Mathf::Euler(90, 0, 0) * forward, Vector3(0, -1, 0));
    ExpectNear(Mathf::Euler(0, 90, 0) * forward, Vector3(1, 0, 0));
    ExpectNear(Mathf::Euler(0, 0, 90) * right, Vector3(0, 1, 0));
    // The order shows when two axes turn together.
    ExpectNear(Mathf::Euler(90, 90, 0) * forward, Vector3(0, -1, 0));
    // Z goes first and takes right to up, which the turn about y leaves alone. With y first, right
    // would end at (0, 0, -1).
    ExpectNear(Mathf::Euler(0, 90, 90) * right, Vector3(0, 1, 0));
    ExpectNear(Mathf::Euler(30, 0, 90) * right, Mathf::AngleAxis(30, right) * Vector3(0, 1, 0));
}

// Several angle triples can describe one rotation, so the loop compares the rebuilt rotation
// rather than the angles, and checks that each angle lies in [0, 360). The last two lines do
// compare angles, with -10 coming back as 350.
TEST(MathfTest, ToEulerInvertsEuler) {
    const Vector3 angles[] = {{0, 0, 0},      {10, 20, 30},  {45, 300, 10}, {350, 90, 180},
                              {80, 170, 260}, {275, 5, 355}, {0, 180, 0},   {30, 0, 359}};
    for (const Vector3& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
        const Vector3 back = Mathf::ToEuler(Mathf::Euler(a));
        EXPECT_LT(Mathf::Angle(Mathf::Euler(back), Mathf::Euler(a)), 0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    ExpectNear(Mathf::ToEuler(Mathf::Euler(10, 20, 30)), Vector3(10, 20, 30), 1e-3f);
    ExpectNear(Mathf::ToEuler(Mathf::Euler(-10, -20, -30)), Vector3(350, 340, 330), 1e-3f);
}

// With x at 90 or 270 degrees, the y and z turns act about the same line, so their separate values
// cannot be recovered. Only the rebuilt rotation is checked, with a wider tolerance than above.
TEST(MathfTest, ToEulerStraightUpOrDownStillRebuildsTheRotation) {
    for (const Vector3& a : {Vector3(90, 30, 20), Vector3(270, 45, 0), Vector3(-90, 0, 60)}) {
        const Quaternion q = Mathf::Euler(a);
        EXPECT_LT(Mathf::Angle(Mathf::Euler(Mathf::ToEuler(q)), q), 0.05f);
    }
}

// The directions are not unit length, so LookRotation has to cope with that. The last one points
// almost straight down and still must keep up on the upper side.
TEST(MathfTest, LookRotationFacesForwardWithUpAboveIt) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}, {0, -1, 0.2f}};
    for (const Vector3& d : directions) {
        const Quaternion q = Mathf::LookRotation(d);
        ExpectNear(q * Vector3(0, 0, 1), glm::normalize(d));
        const Vector3 up = q * Vector3(0, 1, 0);
        EXPECT_NEAR(glm::dot(up, glm::normalize(d)), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR(glm::dot(q * Vector3(1, 0, 0), Vector3(0, 1, 0)), 0.0f, 1e-5f);  // no roll
    }
    EXPECT_LT(Mathf::Angle(Mathf::LookRotation(Vector3(1, 0, 0)), Mathf::Euler(0, 90, 0)), 0.01f);
    // This up vector is already perpendicular to forward, so it must be met exactly and not merely
    // leaned towards.
    ExpectNear(Mathf::LookRotation(Vector3(0, 0, 1), Vector3(1, 0, 0)) * Vector3(0, 1, 0), Vector3(1, 0, 0));
}

// A zero direction gives no rotation. When forward and up are parallel their cross product is zero
// and offers no sideways axis; the test then requires the facing direction but leaves the roll
// open.
TEST(MathfTest, LookRotationDegenerateInput) {
    const Quaternion identity(1, 0, 0, 0);
    EXPECT_EQ(Mathf::LookRotation(Vector3(0)), identity);
    const Quaternion up = Mathf::LookRotation(Vector3(0, 2, 0), Vector3(0, 1, 0));
    ExpectNear(up * Vector3(0, 0, 1), Vector3(0, 1, 0));
    EXPECT_FALSE(std::isnan(up.w));
}

TEST(MathfTest, AngleAxisSlerpAndAngle) {
    const Quaternion identity(1, 0, 0, 0);
    const Quaternion quarter = Mathf::AngleAxis(90, Vector3(0, 2, 0));
    EXPECT_NEAR(Mathf::Angle(identity, quarter), 90.0f, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, quarter, 0.5f)), 45.0f, 1e-3f);
    // Slerp clamps its factor: 3 ends at the second rotation and -1 stays at the first.
    EXPECT_NEAR(Mathf::Angle(quarter, Mathf::Slerp(identity, quarter, 3.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, quarter, -1.0f)), 0.0f, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_NEAR(Mathf::Angle(quarter, -quarter), 0.0f, 1e-3f);
    // The short way round: 350 degrees is -10.
    const Quaternion nearlyFull = Mathf::AngleAxis(350, Vector3(0, 1, 0));
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, nearlyFull, 0.5f)), 5.0f, 1e-2f);
    // An axis of zero length has no direction to turn about, so the identity comes back.
    EXPECT_EQ(Mathf::AngleAxis(30, Vector3(0)), identity);
}

}  // namespace
