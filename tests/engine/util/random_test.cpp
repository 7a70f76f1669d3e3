/*
 * Covers the seeded engine::RandomGenerator, the shared engine::Random built on the same sequence,
 * and engine::ScriptedRandom, which hands out values listed in advance. The last two are also used
 * through engine::IRandomSource, so code that draws through it can be given either. Each draw
 * moves its source on, which makes the order and number of calls part of what is tested.
 */
#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace {

TEST(RandomGeneratorTest, SeedReplaysTheSameFixedSequence) {
    // Pinned so that recorded seeds replay identically on every machine and build.
    engine::RandomGenerator generator(42);
    EXPECT_EQ(generator.NextUInt(), 3900408612u);
    EXPECT_EQ(generator.NextUInt(), 3041846442u);
    EXPECT_EQ(generator.NextUInt(), 3457494728u);
    EXPECT_EQ(generator.NextUInt(), 4029378588u);

    engine::RandomGenerator draws(42);
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i) picks.push_back(draws.Range(0, 10));
    // These agree with scaling the 32-bit draw to the range: 3900408612 / 2^32 * 10 is about 9.08,
    // giving 9. Taking the remainder would give 2, so a change of mapping breaks replay even if
    // the raw numbers stay the same.
    EXPECT_EQ(picks, (std::vector<int>{9, 7, 8, 9, 7, 0, 3, 7}));

    // Seeding again restarts the sequence, however many draws came before.
    draws.InitState(42);
    EXPECT_EQ(draws.Range(0, 10), 9);
}

TEST(RandomGeneratorTest, DifferentSeedsDiverge) {
    engine::RandomGenerator a(1);
    engine::RandomGenerator b(2);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += a.NextUInt() == b.NextUInt() ? 1 : 0;
    // Allows a chance match or two, since different seeds do not promise different values at every
    // position.
    EXPECT_LT(same, 3);
}

TEST(RandomGeneratorTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    engine::RandomGenerator generator(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = generator.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The range from -3 up to but not including 4 holds seven values, and 2000 draws are plenty to
    // meet them all. The seed is fixed, so the outcome does not vary between runs.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(generator.Range(5, 6), 5);
}

TEST(RandomGeneratorTest, EmptyOrReversedIntegerRangeGivesMin) {
    engine::RandomGenerator generator(7);
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 2), 5);
}

// The width of this range is 2^32 - 1, which does not fit in an int; computing it as one would
// overflow.
TEST(RandomGeneratorTest, FullIntRangeStaysInBounds) {
    engine::RandomGenerator generator(9);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = generator.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGeneratorTest, FloatDrawsStayInsideTheirInclusiveBounds) {
    engine::RandomGenerator generator(11);
    // Both start at the opposite end, so the first draw replaces them. They later show that the
    // draws spread close to both bounds and do not merely stay inside.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = generator.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float ranged = generator.Range(0.1f, 0.7f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.7f);
        // A reversed float range still draws between its ends, unlike the integer form, which
        // returns its first argument.
        const float reversed = generator.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomGeneratorTest, UnitShapeDrawsLieInside) {
    engine::RandomGenerator generator(13);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(glm::length(generator.insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(generator.insideUnitSphere()), 1.0f + 1e-6f);
    }
}

TEST(RandomTest, SharedGeneratorFollowsInitState) {
    // Seeding first makes the test independent of draws made earlier from the shared generator.
    // The reference must then make the same calls in the same order to stay in step.
    engine::Random::InitState(42);
    engine::RandomGenerator reference(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(engine::Random::value(), reference.value());
    EXPECT_EQ(engine::Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));

    engine::IRandomSource& source = engine::Random::Shared();
    // Continues the same sequence as the static calls, which shows that Shared hands out the
    // generator behind them and not a fresh one.
    EXPECT_EQ(source.Range(0, 1000), reference.Range(0, 1000));
}

TEST(ScriptedRandomTest, HandsOutValuesInCallOrderThroughTheInterface) {
    engine::ScriptedRandom scripted{0.25, 3, 0.75};
    engine::IRandomSource& source = scripted;
    EXPECT_EQ(source.value(), 0.25f);
    EXPECT_EQ(source.Range(0, 10), 3);
    EXPECT_EQ(source.value(), 0.75f);
    EXPECT_EQ(scripted.remaining(), 0u);
    EXPECT_EQ(scripted.misses(), 0u);
}

// Scripted values are fitted to the request: 1.5 and -0.5 are clamped to 1 and 0, 12 becomes 9, -4
// becomes 0, and 2.9 loses its fraction. The empty range takes the 7, so nothing remains.
TEST(ScriptedRandomTest, KeepsDrawsInsideTheContract) {
    engine::ScriptedRandom scripted{1.5, -0.5, 12, -4, 2.9, 7};
    EXPECT_EQ(scripted.value(), 1.0f);
    EXPECT_EQ(scripted.value(), 0.0f);
    EXPECT_EQ(scripted.Range(0, 10), 9);  // max is excluded
    EXPECT_EQ(scripted.Range(0, 10), 0);
    EXPECT_EQ(scripted.Range(0, 10), 2);
    EXPECT_EQ(scripted.Range(4, 4), 4);  // still uses up its value
    EXPECT_EQ(scripted.remaining(), 0u);
}

// A draw with no value left returns the low end and counts as a miss. Values pushed later are used
// as normal, and the count of misses stays.
TEST(ScriptedRandomTest, CountsDrawsPastTheEndOfTheScript) {
    engine::ScriptedRandom scripted;
    EXPECT_EQ(scripted.value(), 0.0f);
    EXPECT_EQ(scripted.Range(3, 9), 3);
    EXPECT_EQ(scripted.misses(), 2u);
    scripted.Push(0.5);
    EXPECT_EQ(scripted.value(), 0.5f);
    EXPECT_EQ(scripted.misses(), 2u);
}

}  // namespace
