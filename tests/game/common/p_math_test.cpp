/*
 * Checks the bell curve, the clamped mapping between two ranges and the square wave against values
 * worked out by hand.
 */
#include "game/common/p_math.h"

#include <gtest/gtest.h>

namespace {

TEST(PMathTest, BellRisesToOneInTheMiddleAndIsZeroOutside) {
    // The values fit a smoothstep of the doubled input: 0.1 gives t = 0.2, and 3 * 0.04 - 2 *
    // 0.008 = 0.104.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f},
                                             {1.0f, 0.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f}, {0.1f, 0.104f}};
    for (const auto& [x, y] : cases) EXPECT_NEAR(pMath::Bell(x), y, 1e-6f) << x;
}

TEST(PMathTest, LerpMapsAndClampsAndStepsOnAnEmptyInterval) {
    struct Case {
        float xFrom, xTo, x, yFrom, yTo, y;
    };
    // A reversed range works too: (10 - 2.5) / 10 = 0.75. In the empty range 3..3 an x below 3
    // gives yFrom, and 3 itself gives yTo.
    const Case cases[] = {
        {0, 10, 5, 100, 200, 150},  {0, 10, -5, 100, 200, 100}, {0, 10, 15, 100, 200, 200},
        {10, 0, 2.5f, 0, 1, 0.75f}, {3, 3, 2, 0, 1, 0},         {3, 3, 3, 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(pMath::Lerp(c.xFrom, c.xTo, c.x, c.yFrom, c.yTo), c.y)
            << c.xFrom << ".." << c.xTo << " @" << c.x;
}

TEST(PMathTest, SquareIsZeroOnTheFirstHalfOfEachUnit) {
    // Negative inputs count from the unit below: -0.25 lies 0.75 into its unit and gives 1.
    const std::pair<float, float> cases[] = {{0.0f, 0}, {0.49f, 0},  {0.5f, 1},  {0.99f, 1},
                                             {1.2f, 0}, {-0.25f, 1}, {-0.75f, 0}};
    for (const auto& [x, y] : cases) EXPECT_EQ(pMath::Square(x), y) << x;
}

}  // namespace
