// Text measuring and layout through SDL2_ttf, and the UTF-8 reader under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/glyph_atlas.h"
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

// The alpha of the atlas block a quad draws.
std::vector<float> InkOf(const GlyphQuad& g) {
    std::vector<float> ink;
    const int w = g.page->width(), h = g.page->height();
    for (int y = int(g.uv.y * float(h)); y < int(g.uv.yMax() * float(h)); ++y)
        for (int x = int(g.uv.x * float(w)); x < int(g.uv.xMax() * float(w)); ++x)
            ink.push_back(g.page->GetPixel(x, y).a);
    return ink;
}

bool HasInk(const GlyphQuad& g) {
    for (float a : InkOf(g))
        if (a > 0.5f) return true;
    return false;
}

TEST(Text, SizesUsedInTurnMeasureAndDrawAsEachAlone) {
    // One font file serves every size, so each glyph and kerning pair must be read at its own size
    // whichever size was used last. Sizes here are used by no other test, so every glyph is new.
    const TextStyle small{19, false}, large{57, false};
    const glm::vec2 largeFirst = MeasureText("AVA", large);
    const glm::vec2 smallNext = MeasureText("AVA", small);  // new glyphs right after the large ones
    TextLayout smallGlyphs = LayoutText("Wq", small);
    TextLayout largeGlyphs = LayoutText("Wq", large);
    EXPECT_NEAR(smallNext.x * 3, largeFirst.x, largeFirst.x * 0.1f);
    ASSERT_EQ(smallGlyphs.glyphs.size(), 2u);
    ASSERT_EQ(largeGlyphs.glyphs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(smallGlyphs.glyphs[i].rect.height * 3, largeGlyphs.glyphs[i].rect.height,
                    largeGlyphs.glyphs[i].rect.height * 0.15f);
    }
    // Measured again in the other order, nothing moves.
    EXPECT_EQ(MeasureText("AVA", small), smallNext);
    EXPECT_EQ(MeasureText("AVA", large), largeFirst);
    EXPECT_EQ(LayoutText("Wq", small).size, smallGlyphs.size);
}

TEST(Text, ALayoutReusedForOtherTextsMatchesAFreshOne) {
    // A label laid out every frame writes over its last glyphs: longer, shorter, other lines, another
    // size or font, and nothing at all must each come out as laid out alone.
    struct Case {
        const char* text;
        TextStyle style;
    };
    const Case cases[] = {
        {"12345678", {30, false}}, {"9", {30, false}}, {"Ag\nQy", {30, false}}, {"Ag\nQy", {30, true}},
        {"Wq", {45, false}},       {"", {30, false}},  {"x 2", {30, false}},    {"12345678", {30, false}},
    };
    TextLayout reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LayoutText(c.text, c.style, reused);
        const TextLayout fresh = LayoutText(c.text, c.style);
        EXPECT_EQ(reused.size, fresh.size);
        ASSERT_EQ(reused.glyphs.size(), fresh.glyphs.size());
        for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
            EXPECT_EQ(reused.glyphs[i].rect, fresh.glyphs[i].rect);
            EXPECT_EQ(reused.glyphs[i].uv, fresh.glyphs[i].uv);
            EXPECT_EQ(reused.glyphs[i].page, fresh.glyphs[i].page);
        }
    }
}

TEST(Text, CapitalsWithMarksSitOnTheBaseline) {
    for (int size : {24, 48, 96}) {
        const TextStyle style{size, false};
        // Alone and on one line: E, then E with a circumflex and a tilde above it.
        TextLayout plain = LayoutText("E", style);
        TextLayout marked = LayoutText("\u1EC4", style);
        TextLayout both = LayoutText("E\u1EC4", style);
        ASSERT_EQ(plain.glyphs.size(), 1u);
        ASSERT_EQ(marked.glyphs.size(), 1u);
        ASSERT_EQ(both.glyphs.size(), 2u);
        EXPECT_NEAR(marked.glyphs[0].rect.y, plain.glyphs[0].rect.y, 1.0f) << size << " px";
        EXPECT_NEAR(both.glyphs[1].rect.y, both.glyphs[0].rect.y, 1.0f) << size << " px";
        EXPECT_GT(marked.glyphs[0].rect.yMax(), plain.glyphs[0].rect.yMax() + size / 8) << size << " px";
    }
}

TEST(Text, EverySizeSharesOneOpenFilePerFont) {
    auto openCount = [](const char* font) {
        const std::filesystem::path wanted = std::filesystem::canonical(font);
        int count = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(fd.path(), error) == wanted) ++count;
        }
        return count;
    };
    for (int size = 8; size <= 288; ++size) {
        EXPECT_GT(MeasureText("i", {size, false}).x, 0) << size;
        EXPECT_GT(MeasureText("i", {size, true}).x, 0) << size;
    }
    EXPECT_EQ(openCount(kRegularFontPath), 1);
    EXPECT_EQ(openCount(kBoldFontPath), 1);
    // Sizes set on the shared file still measure as their own.
    EXPECT_GT(MeasureText("Size", {48, false}).x, MeasureText("Size", {24, false}).x * 1.8f);
}

TEST(Text, CodePointsTheFontLacksShareOneReplacementGlyphPerSize) {
    std::string missing;  // 600 CJK ideographs, which DejaVu Sans does not have
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 600; ++cp) {
        missing += static_cast<char>(0xE0 | (cp >> 12));
        missing += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        missing += static_cast<char>(0x80 | (cp & 0x3F));
    }
    for (int size : {16, 24, 40}) {
        TextLayout replacement = LayoutText("\uFFFD", {size, false});
        ASSERT_EQ(replacement.glyphs.size(), 1u);
        const GlyphQuad& shown = replacement.glyphs[0];
        TextLayout layout = LayoutText(missing, {size, false});
        ASSERT_EQ(layout.glyphs.size(), 600u);
        for (const GlyphQuad& g : layout.glyphs) {
            ASSERT_EQ(g.page, shown.page) << size << " px";
            ASSERT_EQ(g.uv.position(), shown.uv.position()) << size << " px";
        }
    }
}

TEST(Text, AtlasPagesAreBoundedAndWhatWasLaidOutStaysDrawable) {
    using Page = std::shared_ptr<const Texture2D>;
    auto onPages = [](const TextLayout& layout, const std::vector<Page>& pages) {
        for (const GlyphQuad& g : layout.glyphs)
            if (std::find(pages.begin(), pages.end(), g.page) != pages.end()) return true;
        return false;
    };
    const TextStyle label{40, false};
    const TextLayout labelFirst = LayoutText("Ag", label);
    std::vector<Page> labelPages;
    for (const GlyphQuad& g : labelFirst.glyphs) labelPages.push_back(g.page);

    // An early text on pages of its own, which nothing uses again.
    int size = 200;
    TextStyle earlyStyle{size, false};
    TextLayout early = LayoutText("MW@", earlyStyle);
    while (onPages(early, labelPages) && size < 300)
        early = LayoutText("MW@", earlyStyle = {size += 4, false});
    ASSERT_FALSE(onPages(early, labelPages));
    std::vector<Page> earlyPages;
    std::vector<std::vector<float>> earlyInk;
    for (const GlyphQuad& g : early.glyphs) {
        earlyPages.push_back(g.page);
        earlyInk.push_back(InkOf(g));
    }

    std::vector<std::weak_ptr<const Texture2D>> pagesSeen;
    auto remember = [&pagesSeen](const TextLayout& layout) {
        for (const GlyphQuad& g : layout.glyphs) {
            bool known = false;
            for (const auto& seen : pagesSeen) known = known || seen.lock() == g.page;
            if (!known) pagesSeen.push_back(g.page);
        }
    };
    remember(labelFirst);
    remember(early);
    // Large glyphs at ever new sizes need many more pages than are kept; the label is laid out between
    // them, as one shown every frame would be.
    for (size += 4; size <= 512 && static_cast<int>(pagesSeen.size()) < kMaxGlyphAtlasPages + 3; size += 4) {
        remember(LayoutText("MW@%&QG", {size, false}));
        const TextLayout labelAgain = LayoutText("Ag", label);
        for (std::size_t i = 0; i < labelAgain.glyphs.size(); ++i)
            ASSERT_EQ(labelAgain.glyphs[i].page, labelFirst.glyphs[i].page)
                << "the label was drawn again at " << size;
    }
    ASSERT_GE(static_cast<int>(pagesSeen.size()), kMaxGlyphAtlasPages + 3);

    int kept = 0;
    for (const auto& seen : pagesSeen) {
        Page page = seen.lock();
        if (page && std::find(earlyPages.begin(), earlyPages.end(), page) == earlyPages.end()) ++kept;
    }
    EXPECT_LE(kept, kMaxGlyphAtlasPages);

    // The early layout still draws what it drew; laid out again, it is drawn anew on a kept page.
    for (std::size_t i = 0; i < early.glyphs.size(); ++i) EXPECT_EQ(InkOf(early.glyphs[i]), earlyInk[i]);
    const TextLayout earlyAgain = LayoutText("MW@", earlyStyle);
    ASSERT_EQ(earlyAgain.glyphs.size(), early.glyphs.size());
    EXPECT_FALSE(onPages(earlyAgain, earlyPages));
    for (std::size_t i = 0; i < earlyAgain.glyphs.size(); ++i) {
        EXPECT_TRUE(HasInk(earlyAgain.glyphs[i]));
        EXPECT_EQ(earlyAgain.glyphs[i].rect, early.glyphs[i].rect);
    }
}

// Printable ASCII sits in a table of its own, the rest in a map: entries on both sides of each edge are
// found once added, and only those removed are gone.
TEST(GlyphTable, FindsWhatWasAddedUntilRemoved) {
    const char32_t codes[] = {31, 32, 33, 126, 127, 0xE9, 0x263A};
    GlyphTable table;
    for (char32_t code : codes) {
        EXPECT_EQ(table.Find(code), nullptr) << static_cast<int>(code);
        table.Add(code).advance = static_cast<float>(code);
    }
    for (char32_t code : codes) {
        ASSERT_NE(table.Find(code), nullptr) << static_cast<int>(code);
        EXPECT_EQ(table.Find(code)->advance, static_cast<float>(code)) << static_cast<int>(code);
    }
    table.Remove(32);
    table.Remove(127);
    for (char32_t code : codes)
        EXPECT_EQ(table.Find(code) == nullptr, code == 32 || code == 127) << static_cast<int>(code);
    // Added again, an entry starts empty.
    EXPECT_EQ(table.Add(32).advance, 0.0f);
    EXPECT_EQ(table.Add(127).advance, 0.0f);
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
