/*
 * Tests the small value types for boxes, rectangles and colours, with most weight on their edges.
 * Bounds counts its faces as inside, whereas Rect leaves out its far edges, so the two must not be
 * treated alike. The colour tests go between float channels, 8-bit channels and hex text, where
 * clamping and rounding decide the result.
 */
#include <gtest/gtest.h>

#include "engine/util/math.h"

namespace {

using engine::Bounds;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(BoundsTest, CentreAndExtentsDescribeTheBox) {
    // The second argument is the full size; extents hold half of it.
    Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 4, 6));
    EXPECT_EQ(box.size(), Vector3(2, 4, 6));
    // Replaces centre and extents together: x from -1 to 3 gives centre 1 and size 4.
    box.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(box.center, Vector3(1, 0, 0));
    EXPECT_EQ(box.size(), Vector3(4, 2, 2));
}

// A point already inside changes nothing. The point at x = 3 moves only that face, so the centre
// shifts while the minimum stays at -1. Adding a box takes in its far corner: centre -10 with size
// 1 reaches -10.5.
TEST(BoundsTest, EncapsulateGrowsOnlyWhereNeeded) {
    Bounds box(Vector3(0), Vector3(2));
    box.Encapsulate(Vector3(0.5f, 0, 0));
    EXPECT_EQ(box.size(), Vector3(2));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    box.Encapsulate(Bounds(Vector3(0, 0, -10), Vector3(1)));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -10.5f));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
}

TEST(BoundsTest, FacesCountForContainsAndIntersects) {
    const Bounds box(Vector3(0), Vector3(2));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(box.Contains(Vector3(0)));
    EXPECT_FALSE(box.Contains(Vector3(1.001f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2))));  // touching faces
    // This box starts at y = 1.5, half a unit above the top face at 1.
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(0, 2.5f, 0), Vector3(2))));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(0), Vector3(0.1f))));  // inside
}

// The near edges belong to the rectangle and the far ones do not, so a point on the border between
// two adjoining rectangles falls in just one of them.
TEST(RectTest, ContainsIsHalfOpenAndOverlapsIsStrict) {
    const Rect rect{10, 20, 30, 40};
    EXPECT_EQ(rect.xMax(), 40.0f);
    EXPECT_EQ(rect.yMax(), 60.0f);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_TRUE(rect.Contains(Vector2(10, 20)));
    EXPECT_FALSE(rect.Contains(Vector2(40, 30)));
    EXPECT_FALSE(rect.Contains(Vector2(20, 60)));
    EXPECT_TRUE(rect.Contains(Vector2(39.9f, 59.9f)));
    EXPECT_TRUE(rect.Overlaps(Rect{39, 59, 5, 5}));
    EXPECT_FALSE(rect.Overlaps(Rect{40, 20, 5, 5}));  // sharing an edge only
    EXPECT_TRUE(rect.Overlaps(Rect{0, 0, 100, 100}));
}

// Exactly six or eight hex digits are accepted, after at most one hash; without alpha digits the
// colour is opaque. Anything else, including seven digits or a space, gives no colour.
TEST(ColorTest, HexTextParsesWithOrWithoutHashAndAlpha) {
    struct Case {
        const char* text;
        std::optional<engine::Color32> expected;
    };
    const Case cases[] = {
        {"#FF8000", engine::Color32{255, 128, 0, 255}},
        {"ff8000", engine::Color32{255, 128, 0, 255}},
        {"#00ff0080", engine::Color32{0, 255, 0, 128}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FFF", std::nullopt},
        {"#FF80001", std::nullopt},
        {"GG0000", std::nullopt},
        {"#FF 800", std::nullopt},
        {"##FF8000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = engine::ColorFromHex(c.text);
        // Must stop the test on a mismatch: the code below reads c.expected whenever a colour was
        // parsed, which is only valid if both are present or both absent.
        ASSERT_EQ(color.has_value(), c.expected.has_value());
        if (color) {
            EXPECT_EQ(engine::ToColor32(*color), *c.expected);
        }
    }
}

TEST(ColorTest, HexTextRoundTripsAndClampsChannels) {
    // A channel of 0.5 is 127.5 out of 255 and rounds up to 128, or 80 in hex. Alpha is written
    // only when the second argument asks for it.
    EXPECT_EQ(engine::ToHex(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(engine::ToHex(Color(1.5f, -1.0f, 0.2f, 0.0f), true), "FF003300");
    for (const char* text : {"12AB9F", "00000000", "FFFFFFFF", "7F80817E"}) {
        const auto color = engine::ColorFromHex(text);
        ASSERT_TRUE(color.has_value());
        // Asks for alpha only when the source text had it. An 8-bit value must survive the trip
        // through float unchanged, including 7F, 80 and 81 around the middle.
        EXPECT_EQ(engine::ToHex(*color, std::string_view(text).size() == 8), text);
    }
}

TEST(ColorTest, NamedColoursAndBlending) {
    EXPECT_EQ(Color::white, Color(1, 1, 1, 1));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::black.a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    // Multiplication works per channel and includes alpha: 1 times 0.5 gives 0.5.
    EXPECT_EQ(Color::red * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(engine::ToColor(engine::Color32{255, 0, 51, 255}), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

}  // namespace
