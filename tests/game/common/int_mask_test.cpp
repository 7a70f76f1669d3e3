/*
 * Checks that a 32-bit mask can be set and read bit by bit through any int index, and converted to
 * and from its raw value.
 */
#include "game/common/int_mask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(IntMaskTest, BitIndicesWrapModuloThirtyTwo) {
    struct Case {
        int index;
        int bit;
    };
    // Negative indices wrap upwards: -33 + 64 = 31, and -32 + 32 = 0.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {31, 31},
        {32, 0},
        {33, 1},
        {-1, 31},
        {-32, 0},
        {-33, 31},
        {std::numeric_limits<int>::min(), 0},
        {std::numeric_limits<int>::max(), 31},
    };
    for (const Case& c : cases) {
        // The shift is unsigned so that bit 31 can reach the sign position, where the cast gives
        // the smallest int32.
        const auto expected = static_cast<std::int32_t>(std::uint32_t{1} << c.bit);
        IntMask m;
        m[c.index] = true;
        EXPECT_EQ(m.mask, expected) << c.index;
        EXPECT_TRUE(m[c.index]) << c.index;
        EXPECT_TRUE(m[c.bit]) << c.index;

        // Starting from all ones shows that clearing one bit leaves the other 31 alone.
        IntMask all(-1);
        all[c.index] = false;
        EXPECT_EQ(all.mask, ~expected) << c.index;
        EXPECT_FALSE(static_cast<const IntMask&>(all)[c.index]) << c.index;
    }
}

TEST(IntMaskTest, ConvertsToAndFromTheRawMask) {
    IntMask m = 0b1010;
    EXPECT_FALSE(m[0]);
    EXPECT_TRUE(m[1]);
    EXPECT_TRUE(m[3]);
    m.Set(0, true);
    m.Set(3, false);
    const std::int32_t raw = m;
    EXPECT_EQ(raw, 0b0011);
    m[31] = true;
    EXPECT_EQ(static_cast<std::int32_t>(m), std::numeric_limits<std::int32_t>::min() | 0b0011);
    // 63 - 32 = 31, the bit set just above.
    const bool read = m[63];
    EXPECT_TRUE(read);
}

}  // namespace
