// Sprite shapes (simple, sliced, tiled, filled), pixel-perfect sizes and unknown names.
#include <gtest/gtest.h>

#include <cmath>

#include "atlas_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/sprite.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using SpriteTest = testing::AtlasUiTest;

// Checks the quads a Sprite builds for each shape, and when it builds them. Shape tests set fields
// and read geometry(), which takes up the changes without a Frame() and gives corners in the
// widget's own units; tests of drawn output call Frame() and read DrawnQuads() in screen pixels.
// QuadArea lets the fill test compare covered area whatever pieces a shape is cut into: a repeated
// corner adds p.x * p.y - p.x * p.y = 0, so triangles need no case of their own, and abs makes the
// winding irrelevant.
float QuadArea(const GeometryQuad& q) {
    // Shoelace over the four corners (a triangle repeats its last one).
    float a = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2& p = q.corners[i];
        const glm::vec2& n = q.corners[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return std::abs(a) * 0.5f;
}

TEST_F(SpriteTest, SimpleSpriteDrawsItsAtlasRectangle) {
    Sprite* s = AddSprite("S", "blue");
    s->MakePixelPerfect();
    EXPECT_EQ(s->width, 28);
    EXPECT_EQ(s->height, 12);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    const testing::DrawnQuad& q = DrawnQuads()[0];
    EXPECT_EQ(q.texture, s->currentAtlas()->texture().get());
    // The expected values are atlas pixels over the 64 by 32 texture: the sprite's left edge is at
    // pixel 34 and its top at 30.
    EXPECT_FLOAT_EQ(q.uvs[0].x, 34.0f / 64);
    EXPECT_FLOAT_EQ(q.uvs[2].y, 30.0f / 32);
    EXPECT_NEAR(q.corners[2].x - q.corners[0].x, 56, 1e-3);  // two pixels a unit
}

TEST_F(SpriteTest, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
    Sprite* s = AddSprite("S", "frame");  // borders left 4, bottom 3, right 5, top 6
    s->type = SpriteType::Sliced;
    s->pivot = Pivot::BottomLeft;
    s->width = 100;
    s->height = 40;
    const auto& quads = s->geometry().quads();
    ASSERT_EQ(quads.size(), 9u);
    // Corner 0 of a quad is its lower left and corner 2 its upper right. With the pivot at the
    // bottom left, the last piece starts at (100 - 5, 40 - 6) = (95, 34).
    EXPECT_EQ(quads[0].corners[2], glm::vec2(4, 3));    // bottom-left corner piece
    EXPECT_EQ(quads[8].corners[0], glm::vec2(95, 34));  // top-right corner piece
    EXPECT_FLOAT_EQ(quads[0].uvs[2].x - quads[0].uvs[0].x, 4.0f / 64);
    EXPECT_FLOAT_EQ(quads[8].uvs[2].y - quads[8].uvs[0].y, 6.0f / 32);
    s->fillCenter = false;
    EXPECT_EQ(s->geometry().quads().size(), 8u);
    // Smaller than its borders: the corners shrink and still meet.
    s->fillCenter = true;
    s->width = 6;
    // The side borders need 4 + 5 = 9 units but only 6 are there. Adding up the pieces that start
    // at y 0, the bottom row, gives 6 only if they neither overlap nor leave a gap.
    float widthSum = 0;
    for (const GeometryQuad& q : s->geometry().quads())
        if (q.corners[0].y == 0) widthSum += q.corners[1].x - q.corners[0].x;
    EXPECT_FLOAT_EQ(widthSum, 6);
}

TEST_F(SpriteTest, TiledSpriteRepeatsAtItsOwnSizeAndCutsTheLastTile) {
    Sprite* s = AddSprite("S", "blue");  // 28 x 12
    s->type = SpriteType::Tiled;
    s->pivot = Pivot::BottomLeft;
    // 70 / 28 = 2.5, so two whole tiles and a half one of 14 units. Its texture span is cut to 14
    // pixels as well, so the image is cropped and not squeezed.
    s->width = 70;
    s->height = 12;
    const auto& quads = s->geometry().quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[2].corners[1].x - quads[2].corners[0].x, 14);
    EXPECT_FLOAT_EQ(quads[2].uvs[1].x - quads[2].uvs[0].x, 14.0f / 64);
}

TEST_F(SpriteTest, FilledSpriteCoversItsAmount) {
    struct Case {
        FillDirection direction;
        float amount;
        bool invert;
    };
    // The radial amounts are all multiples of an eighth. On a square, each 45 degree slice from
    // the top covers 20 * 20 / 2 = 200 units, so area stays in step with the amount; at angles in
    // between it would not.
    const Case cases[] = {
        {FillDirection::Horizontal, 0.25f, false}, {FillDirection::Horizontal, 0.25f, true},
        {FillDirection::Vertical, 0.6f, false},    {FillDirection::Radial360, 0.125f, false},
        {FillDirection::Radial360, 0.25f, false},  {FillDirection::Radial360, 0.5f, true},
        {FillDirection::Radial360, 0.875f, false}, {FillDirection::Radial360, 1.0f, false},
        {FillDirection::Horizontal, 0.0f, false},
    };
    Sprite* s = AddSprite("S", "frame");
    s->type = SpriteType::Filled;
    s->width = 40;
    s->height = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.direction)) + " " + std::to_string(c.amount));
        s->fillDirection = c.direction;
        s->fillAmount = c.amount;
        s->invert = c.invert;
        float area = 0;
        float minX = 1e9f, maxX = -1e9f;
        for (const GeometryQuad& q : s->geometry().quads()) {
            area += QuadArea(q);
            for (const glm::vec2& p : q.corners) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
            }
        }
        EXPECT_NEAR(area, 1600 * c.amount, 1e-2);
        // An amount of 0 covers nothing and may leave minX at its starting 1e9, so it is left out.
        // The square spans -20 to 20: a quarter starts at -20, or inverted at 20 - 10 = 10.
        if (c.direction == FillDirection::Horizontal && c.amount > 0) {
            EXPECT_FLOAT_EQ(minX, c.invert ? 10 : -20);
        }
        // Up to half a turn clockwise from the top lies right of the centre; inverted, left of it.
        if (c.direction == FillDirection::Radial360 && c.amount <= 0.5f) {
            EXPECT_GE(c.invert ? -maxX : minX, -1e-4f);
        }
    }
}

TEST_F(SpriteTest, UnknownSpriteDrawsNothingAndWarnsOnce) {
    // Created before the sprites, so that a warning given while they are set up would be counted
    // too.
    LogCapture log;
    AddSprite("A", "XX@2x");
    AddSprite("B", "XX@2x");
    Frame();
    Frame();
    EXPECT_TRUE(DrawnQuads().empty());
    // Two sprites over two frames give four chances to warn, yet one warning is expected in all.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SpriteTest, OnlyChangedWidgetsAreRebuilt) {
    Sprite* a = AddSprite("A", "blue");
    AddSprite("B", "tall");
    Frame();
    EXPECT_EQ(system().lastStats().rebuilt, 2);
    Frame();
    EXPECT_EQ(system().lastStats().rebuilt, 0);
    a->color = Color::green;  // drawn colour only
    a->transform()->SetLocalPosition({30, 0, 0});
    Frame();
    EXPECT_EQ(system().lastStats().rebuilt, 0);
    EXPECT_EQ(DrawnQuads()[0].color, Color::green);
    a->spriteName = "frame";
    Frame();
    EXPECT_EQ(system().lastStats().rebuilt, 1);
    // Both changes fall before the same frame and count as one rebuild. Without an atlas the
    // sprite draws nothing, so the one quad left belongs to B.
    a->SetAtlas(nullptr);
    a->atlas = AssetRef<Atlas>();
    Frame();
    EXPECT_EQ(system().lastStats().rebuilt, 1);
    EXPECT_EQ(DrawnQuads().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
