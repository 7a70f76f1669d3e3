// The three-axis curve the runner shapes its camera offsets with.
#include <gtest/gtest.h>

#include <limits>

#include "game/track/curve.h"

namespace {

// The reversed infinities make an empty range: the first key, at whatever finite time, is both
// below min and above max and so replaces both.
TEST(CurveTest, AnEmptyCurveIsZeroEverywhereAndHasNoRange) {
    const Curve curve;
    EXPECT_EQ(curve.Evaluate(0.0f), glm::vec3(0.0f));
    EXPECT_EQ(curve.Evaluate(-5.0f), glm::vec3(0.0f));
    EXPECT_EQ(curve.min, std::numeric_limits<float>::infinity());
    EXPECT_EQ(curve.max, -std::numeric_limits<float>::infinity());
}

TEST(CurveTest, BothEndsHoldTheirKeysPoints) {
    // The tangents are steep on purpose. Running on along slope 5 from key 2 down to -100 would
    // give x = 1 - 510 = -509, so a curve that extrapolated instead of holding its end point would
    // fail clearly.
    Curve curve;
    curve.AddKey(2.0f, {1, 2, 3}, {5, 5, 5}, {5, 5, 5});
    curve.AddKey(6.0f, {4, 0, -2}, {-3, -3, -3}, {-3, -3, -3});
    EXPECT_FLOAT_EQ(curve.min, 2.0f);
    EXPECT_FLOAT_EQ(curve.max, 6.0f);
    EXPECT_EQ(curve.Evaluate(-100.0f), glm::vec3(1, 2, 3));
    EXPECT_EQ(curve.Evaluate(1.99f), glm::vec3(1, 2, 3));
    EXPECT_EQ(curve.Evaluate(6.01f), glm::vec3(4, 0, -2));
    EXPECT_EQ(curve.Evaluate(1e6f), glm::vec3(4, 0, -2));
}

TEST(CurveTest, BetweenKeysItFollowsTheHermiteCubicOfTheTangents) {
    Curve curve;
    curve.AddKey(0.0f, {0, 10, 0}, {0, 0, 1}, {2, 0, 1});
    curve.AddKey(2.0f, {4, 10, 2}, {-1, 0, 1}, {0, 0, 1});
    // At the midpoint the Hermite basis weighs the values 1/2 each and the slopes +-dt/8:
    // x = (0 + 4) / 2 + (2 / 8) * (2 - (-1)) = 2.75; a straight line with slope 1 stays straight.
    const glm::vec3 mid = curve.Evaluate(1.0f);
    EXPECT_FLOAT_EQ(mid.x, 2.75f);
    EXPECT_FLOAT_EQ(mid.y, 10.0f);
    EXPECT_FLOAT_EQ(mid.z, 1.0f);
}

TEST(CurveTest, AutomaticTangentsRunThroughTheNeighbouringKeys) {
    Curve curve;
    curve.AddKey(0.0f, {0, 0, 0});
    curve.AddKey(4.0f, {8, 0, 0});
    // Added last but found at index 1, so keys are kept in order of time and not of insertion.
    curve.AddKey(2.0f, {2, 0, 0});  // between the two: slope (8 - 0) / (4 - 0) = 2
    EXPECT_FLOAT_EQ(curve.curveX[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.curveX[1].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f).x, 2.0f);
    EXPECT_FLOAT_EQ(curve.min, 0.0f);
    EXPECT_FLOAT_EQ(curve.max, 4.0f);
}

TEST(CurveTest, SmoothingBlendsTheMeanSlopeTowardTheAutomaticOne) {
    struct Case {
        float weight;
        float slope;
    };
    // Key 1 has slopes 0 in and 6 out (mean 3); its automatic slope is (8 - 0) / 4 = 2.
    for (const Case& c : {Case{0.0f, 3.0f}, Case{1.0f, 2.0f}, Case{0.5f, 2.5f}}) {
        // A new curve for each weight, since smoothing overwrites the tangents it starts from.
        Curve curve;
        curve.AddKey(0.0f, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
        curve.AddKey(2.0f, {2, 0, 0}, {0, 0, 0}, {6, 0, 0});
        curve.AddKey(4.0f, {8, 0, 0}, {0, 0, 0}, {0, 0, 0});
        // Weight 0.5 gives 3 + 0.5 * (2 - 3) = 2.5. Both sides of the key receive the same slope,
        // which removes the kink; the flat y axis stays at 0.
        curve.SmoothTangents(1, c.weight);
        EXPECT_FLOAT_EQ(curve.curveX[1].inTangent, c.slope) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(curve.curveX[1].outTangent, c.slope) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(curve.curveY[1].outTangent, 0.0f);
    }
}

}  // namespace
