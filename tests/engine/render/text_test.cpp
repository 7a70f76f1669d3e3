// Text measuring and layout through SDL2_ttf, and the UTF-8 reader under it.
#include <gtest/gtest.h>

#include "engine/render/text.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

TEST(Text, MeasuresLinesAndWidth) {
    const TextStyle regular{24, false};
    glm::vec2 one = MeasureText("Hello", regular);
    EXPECT_GT(one.x, 24);
    EXPECT_GE(one.y, 24);
    EXPECT_GT(MeasureText("Hello, world", regular).x, one.x);
    EXPECT_EQ(MeasureText("", regular), glm::vec2(0));
    glm::vec2 two = MeasureText("Hello\nHi", regular);
    EXPECT_EQ(two.x, one.x);
    EXPECT_NEAR(two.y, one.y + LineHeight(regular), 1e-3f);
    EXPECT_GT(MeasureText("Hello", {48, false}).x, one.x * 1.8f);
    EXPECT_GT(MeasureText("Hello", {24, true}).x, one.x);  // bold is wider
}

TEST(Text, GlyphsSitInsideTheMeasuredBoxAndSpacesDrawNothing) {
    const TextStyle style{32, false};
    TextLayout layout = LayoutText("Ag y\nQ", style);
    EXPECT_EQ(layout.glyphs.size(), 4u);
    for (const GlyphQuad& g : layout.glyphs) {
        EXPECT_GE(g.rect.x, -2);
        EXPECT_LE(g.rect.xMax(), layout.size.x + 2);
        EXPECT_LE(g.rect.yMax(), 0.5f);  // below the top-left corner (y is up)
        EXPECT_GE(g.rect.y, -layout.size.y - 0.5f);
        ASSERT_TRUE(g.page);
        // The atlas holds the glyph's ink where its texture coordinates say.
        const int w = g.page->width(), h = g.page->height();
        float alpha = 0;
        for (int y = int(g.uv.y * float(h)); y < int(g.uv.yMax() * float(h)); ++y)
            for (int x = int(g.uv.x * float(w)); x < int(g.uv.xMax() * float(w)); ++x)
                alpha = std::max(alpha, g.page->GetPixel(x, y).a);
        EXPECT_GT(alpha, 0.5f);
    }
    // The second line is below the first.
    EXPECT_LT(layout.glyphs[3].rect.yMax(), layout.glyphs[0].rect.y + 1);
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},            // cut short at the end
        {"\xE2\x82", U"\uFFFD\uFFFD"},  // cut short: each byte on its own
        {"\xC0\xAF", U"\uFFFD"},        // overlong
        {"\xED\xA0\x80", U"\uFFFD"},    // surrogate
        {"\xFF"
         "a",
         U"\uFFFDa"},
        {"\xC3(", U"\uFFFD("},
    };
    for (const Case& c : cases) {
        std::u32string out;
        for (std::size_t i = 0; i < c.text.size();) out.push_back(NextCodePoint(c.text, i));
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace engine
