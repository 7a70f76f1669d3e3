// Labels: overflow modes with their fitted text and printed size, line limits, wrapping, colour
// markup, effects, and cutting on whole code points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/render/utf8.h"
#include "engine/ui/label.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

// Labels here are read in two ways: fittedText() and printedSize() answer straight after a change,
// without a frame, while the drawn quads need Frame() first.
class LabelTest : public testing::UiTest {
  protected:
    // 1080 x 1920 at 960 units: two pixels a unit, so 24 units are drawn at 48 pixels.
    Label* AddLabel(const std::string& text, Overflow overflow, int width, int height) {
        Label* l = AddWidget<Label>("Label");
        l->text = text;
        l->overflow = overflow;
        l->width = width;
        l->height = height;
        return l;
    }
    // Counts breaks plus one, so an empty text is one line.
    static int Lines(const std::string& text) {
        return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    static bool WholeCodePoints(std::string_view text) {
        // NextCodePoint moves i on by itself. Broken bytes come back as the replacement character
        // U+FFFD, so a text that really contains that character would fail here as well.
        for (std::size_t i = 0; i < text.size();)
            if (NextCodePoint(text, i) == U'\uFFFD') return false;
        return true;
    }
};

TEST_F(LabelTest, ResizeFreelyTakesTheTextsSize) {
    Label* l = AddLabel("Hello\nWide world", Overflow::ResizeFreely, 10, 10);
    EXPECT_EQ(l->fittedText(), "Hello\nWide world");
    // Measuring is done in pixels at size 48; halving turns the result into units.
    glm::vec2 measured = MeasureText("Hello\nWide world", {48, false}) / 2.0f;
    EXPECT_NEAR(l->printedSize().x, measured.x, 0.5f);
    EXPECT_NEAR(l->printedSize().y, measured.y, 0.5f);
    // The 10 by 10 given above is overwritten. Sizes are whole units, rounded up so that the text
    // is not larger than its widget.
    EXPECT_EQ(l->width, static_cast<int>(std::ceil(l->printedSize().x)));
    EXPECT_EQ(l->height, static_cast<int>(std::ceil(l->printedSize().y)));
}

TEST_F(LabelTest, ResizeHeightWrapsAtTheWidthAndGrows) {
    Label* l = AddLabel("one two three four five six seven", Overflow::ResizeHeight, 120, 10);
    const std::string& fitted = l->fittedText();
    EXPECT_GT(Lines(fitted), 2);
    // Each break takes the place of one space, so turning breaks back into spaces must give the
    // original text with nothing lost.
    std::string joined = fitted;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, l->text);  // breaks only at spaces
    std::size_t start = 0;
    for (std::size_t end; start <= fitted.size(); start = end + 1) {
        // After the last break find returns npos, which min turns into the text's end. For
        // "ab\ncd" the lines end at 2 and 5; start then becomes 6, past the size of 5, and the
        // loop stops.
        end = std::min(fitted.find('\n', start), fitted.size());
        // The label is 120 units wide, which is 240 pixels.
        EXPECT_LE(MeasureText(fitted.substr(start, end - start), {48, false}).x, 240.0f);
    }
    EXPECT_EQ(l->height, static_cast<int>(std::ceil(l->printedSize().y)));
    EXPECT_EQ(l->width, 120);

    l->maxLineCount = 2;
    // The limit drops the lines past the second, though this mode would otherwise grow to hold
    // them.
    EXPECT_EQ(Lines(l->fittedText()), 2);
}

TEST_F(LabelTest, ClampKeepsTheLinesThatFit) {
    float lineUnits = LineHeight({48, false}) / 2.0f;
    // The cast drops up to one unit and the added 1 makes up for it. If a line were 28.8 units,
    // 57.6 + 1 would be cut to 58: enough for two lines, too little for three.
    Label* l = AddLabel("one two three four five six seven", Overflow::ClampContent, 120,
                        static_cast<int>(lineUnits * 2 + 1));
    EXPECT_EQ(Lines(l->fittedText()), 2);
    EXPECT_EQ(l->text.rfind(l->fittedText().substr(0, 3), 0), 0u);
    EXPECT_LE(l->printedSize().y, static_cast<float>(l->height));
    // Without wrapping, a long line is cut at the width.
    l->multiLine = false;
    EXPECT_EQ(Lines(l->fittedText()), 1);
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(l->text.rfind(l->fittedText(), 0), 0u);
    EXPECT_LE(l->printedSize().x, 120.0f);
    // An empty result would pass the three checks above, so this asks for some text to be left.
    EXPECT_GT(l->fittedText().size(), 2u);
}

TEST_F(LabelTest, ClampingMultiByteTextCutsOnWholeCodePoints) {
    // The texts use letters of two bytes, of three bytes, and one and three bytes by turns, so a
    // cut made at a byte count would soon split a letter.
    for (const char* text :
         {"ééééééééééééééééééé", "日本語のテキストがとても長い日本語のテキスト", "a€b€c€d€e€f€g€h€i€j€k€"}) {
        SCOPED_TRACE(text);
        Label* l = AddLabel(text, Overflow::ClampContent, 90, 30);
        l->multiLine = false;
        std::string fitted = l->fittedText();
        // Without a real cut, the next two checks would hold for any text.
        EXPECT_LT(fitted.size(), l->text.size());
        EXPECT_TRUE(WholeCodePoints(fitted));
        EXPECT_EQ(l->text.rfind(fitted, 0), 0u);
        // Wrapping inside a word with no spaces breaks between letters too.
        l->multiLine = true;
        l->overflow = Overflow::ResizeHeight;
        std::string wrapped = l->fittedText();
        EXPECT_GT(Lines(wrapped), 1);
        EXPECT_TRUE(WholeCodePoints(wrapped));
        // These texts have no spaces, so the breaks are pure additions: taking them out must
        // restore the text. Where a line breaks at a space, the break replaces it instead.
        wrapped.erase(std::remove(wrapped.begin(), wrapped.end(), '\n'), wrapped.end());
        EXPECT_EQ(wrapped, l->text);
        // The next text gets a label of its own, so this one is taken out of the scene.
        l->gameObject()->SetActive(false);
    }
}

TEST_F(LabelTest, ShrinkLowersTheSizeUntilTheTextFits) {
    Label* l = AddLabel("one two three four five six seven eight nine ten", Overflow::ShrinkContent, 120, 40);
    // The box of 120 by 40 units is 240 by 80 pixels, too small for this text at 48.
    int size = l->drawnPixelSize();
    EXPECT_LT(size, 48);
    std::string joined = l->fittedText();  // nothing dropped
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, l->text);
    EXPECT_LE(l->printedSize().y, 40.0f);
    // One pixel larger would not have fitted.
    std::vector<LineSpan> lines;
    BreakLines(l->text, {size + 1, false}, 240, true, lines);
    // Together with the height check above, this shows that the chosen size is the largest that
    // fits, not just one that does.
    EXPECT_GT(static_cast<float>(lines.size()) * LineHeight({size + 1, false}), 80.0f);
    // Text that fits keeps its size.
    l->text = "one";
    // The size is worked out afresh from the full 48, so an earlier shrink does not stick.
    EXPECT_EQ(l->drawnPixelSize(), 48);
}

TEST_F(LabelTest, MarkupColoursGlyphsAndCanBeSwitchedOff) {
    Label* l = AddLabel("[ff0000]A[-]B", Overflow::ResizeFreely, 10, 10);
    l->color = Color(0, 0, 1, 0.5f);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 2u);
    // A tag sets only red, green and blue; the alpha of 0.5 comes from the label.
    EXPECT_EQ(DrawnQuads()[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(DrawnQuads()[1].color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(l->fittedText(), "AB");
    EXPECT_LT(DrawnQuads()[0].corners[0].x, DrawnQuads()[1].corners[0].x);

    l->supportEncoding = false;
    Frame();
    EXPECT_EQ(l->fittedText(), "[ff0000]A[-]B");
    // Every character is now drawn: 8 for the opening tag, 3 for the closing one, and the two
    // letters make 13.
    EXPECT_EQ(DrawnQuads().size(), 13u);
    for (const testing::DrawnQuad& q : DrawnQuads()) EXPECT_EQ(q.color, Color(0, 0, 1, 0.5f));
}

TEST_F(LabelTest, AColourChangeRedrawsWithoutLayingTheTextOutAgain) {
    Label* l = AddLabel("[ff0000]A[-]B", Overflow::ResizeFreely, 10, 10);
    l->effect = LabelEffect::Shadow;
    l->effectColor = Color(0, 0, 0, 0.5f);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 4u);
    // Taken after the first frame, so the count already includes the first layout, and any later
    // increase comes from the colour change.
    const int rebuilds = l->rebuilds();
    for (const Color& c : {Color(0, 0, 1, 0.5f), Color(0, 1, 0, 1), Color(1, 1, 1, 0.25f)}) {
        SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
                     std::to_string(c.a));
        l->color = c;
        Frame();
        EXPECT_EQ(l->rebuilds(), rebuilds);
        ASSERT_EQ(DrawnQuads().size(), 4u);
        // The shadow and the marked-up glyph keep their colours and take the label's alpha.
        EXPECT_EQ(DrawnQuads()[0].color, Color(0, 0, 0, 0.5f * c.a));
        // Quads 0 and 1 are the shadows of A and B, 2 is the red A and 3 the plain B. With an
        // alpha of 0.25 the shadow comes to 0.125 and the red letter to 0.25.
        EXPECT_EQ(DrawnQuads()[2].color, Color(1, 0, 0, c.a));
        EXPECT_EQ(DrawnQuads()[3].color, c);
    }
}

TEST_F(LabelTest, MalformedTagsShowAsWritten) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A closing tag with no open colour is plain text, which is why one of the two in
    // "[00ff00]A[-][-]" shows. The last case has to stay last: the colours checked after the loop
    // are read from it.
    const Case cases[] = {
        {"[zz]A", "[zz]A"},
        {"[ff00]A", "[ff00]A"},
        {"[-]A", "[-]A"},
        {"[ff0000A", "[ff0000A"},
        {"[00ff00]A[-][-]", "A[-]"},
        {"[ggffff]A", "[ggffff]A"},
        {"[ff0000][00ff00]A[-]B[-]C", "ABC"},
    };
    Label* l = AddLabel("", Overflow::ResizeFreely, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        l->text = c.text;
        EXPECT_EQ(l->fittedText(), c.shown);
    }
    // Nested colours: the inner one shows, closing it returns to the outer.
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 3u);
    EXPECT_EQ(DrawnQuads()[0].color, Color::green);
    EXPECT_EQ(DrawnQuads()[1].color, Color::red);
    EXPECT_EQ(DrawnQuads()[2].color, Color::white);
}

TEST_F(LabelTest, OutlineAndShadowDrawUnderTheTextInTheirColour) {
    Label* l = AddLabel("Hi", Overflow::ResizeFreely, 10, 10);
    l->effectColor = Color(0, 0, 0, 0.5f);
    l->effect = LabelEffect::Shadow;
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 4u);
    EXPECT_EQ(DrawnQuads()[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(DrawnQuads()[3].color, Color::white);
    // One unit right and down: two pixels.
    EXPECT_NEAR(DrawnQuads()[0].corners[0].x - DrawnQuads()[2].corners[0].x, 2, 1e-3);
    EXPECT_NEAR(DrawnQuads()[0].corners[0].y - DrawnQuads()[2].corners[0].y, -2, 1e-3);
    l->effect = LabelEffect::Outline;
    Frame();
    // An outline is four shifted copies under the text: 2 letters * 5 = 10 quads.
    EXPECT_EQ(DrawnQuads().size(), 10u);
}

TEST_F(LabelTest, EachOutlineCopyHoldsEveryStretchOfTheText) {
    // One stretch, two colours on one line, two lines.
    const char* texts[] = {"Hi", "[ff0000]A[-]Bc", "Ab\ncD"};
    // Left-up, right-up, left-down, right-down by one unit: two pixels.
    const glm::vec2 offsets[] = {{-2, 2}, {2, 2}, {-2, -2}, {2, -2}};
    Label* l = AddLabel("", Overflow::ResizeFreely, 10, 10);
    l->effect = LabelEffect::Outline;
    l->effectColor = Color(0, 0, 0, 0.5f);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        l->text = text;
        Frame();
        const std::vector<testing::DrawnQuad>& quads = DrawnQuads();
        ASSERT_EQ(quads.size() % 5, 0u);
        const std::size_t glyphs = quads.size() / 5;
        // Line breaks draw nothing and tags are already gone from the fitted text. "Ab\ncD" has 5
        // characters and 4 glyphs; "[ff0000]A[-]Bc" has 3.
        ASSERT_EQ(glyphs, l->fittedText().size() - std::count(text, text + std::strlen(text), '\n'));
        for (std::size_t copy = 0; copy < 4; ++copy)
            for (std::size_t i = 0; i < glyphs; ++i) {
                // Copies are stored one after another, each with all its glyphs, and the real text
                // follows as the fifth block. With 3 glyphs, glyph 1 of copy 2 is quad 7 and its
                // original quad 13.
                const testing::DrawnQuad& shade = quads[copy * glyphs + i];
                const testing::DrawnQuad& glyph = quads[4 * glyphs + i];
                // Equal texture coordinates show that the pair is the same letter, not merely one
                // at a fitting distance.
                EXPECT_EQ(shade.uvs, glyph.uvs);
                EXPECT_EQ(shade.color, Color(0, 0, 0, 0.5f));
                for (std::size_t k = 0; k < 4; ++k) {
                    EXPECT_NEAR(shade.corners[k].x - glyph.corners[k].x, offsets[copy].x, 1e-3);
                    EXPECT_NEAR(shade.corners[k].y - glyph.corners[k].y, offsets[copy].y, 1e-3);
                }
            }
    }
}

TEST_F(LabelTest, AlignmentPlacesEachLine) {
    Label* l = AddLabel("a\nwide line", Overflow::ClampContent, 200, 200);
    // With this pivot the widget's left edge is at the root's centre, which is pixel 540 on
    // screen; that is what the loop subtracts before halving to units.
    l->pivot = Pivot::BottomLeft;
    struct Case {
        Alignment alignment;
        float expectedLeftOfA;  // units from the widget's left
    };
    float aWidth = MeasureText("a", {48, false}).x / 2;
    const Case cases[] = {
        {Alignment::Left, 0}, {Alignment::Center, 100 - aWidth / 2}, {Alignment::Right, 200 - aWidth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.alignment)));
        l->alignment = c.alignment;
        Frame();
        // The first glyph is the "a"; its ink starts a little after the pen.
        float left = (DrawnQuads()[0].corners[0].x - 540) / 2;
        // The tolerance covers the gap between pen and ink, and is far smaller than the distance
        // between any two of the cases.
        EXPECT_NEAR(left, c.expectedLeftOfA, 3.0f);
    }
}

}  // namespace
}  // namespace engine::ui
