// Label helpers: the limiter's "..." and the drop-shadow label.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/utf8.h"
#include "engine/ui/label.h"
#include "game/ui/ui_label_limiter.h"
#include "game/ui/ui_text_shadow_helper.h"
#include "tests/game/ui/ui_helpers_fixture.h"
#include "tests/support/allocation_counter.h"

namespace UiHelpersTesting {
namespace {

using engine::ui::Label;
using engine::ui::Overflow;

// Counts characters, not bytes. The whole flag turns false when decoding yields U+FFFD, the
// replacement character, which is how a sequence cut in the middle shows up. The sample texts do
// not contain that character themselves.
std::size_t CodePoints(std::string_view text, bool& whole) {
    std::size_t count = 0;
    whole = true;
    for (std::size_t i = 0; i < text.size(); ++count)
        if (engine::NextCodePoint(text, i) == U'\uFFFD') whole = false;
    return count;
}

class LabelHelpersTest : public UiHelpersTest {
  protected:
    // One clamped line: text too long for the width is cut off and does not wrap, so fittedText()
    // is shorter than the text.
    Label* AddLabel(const std::string& name, const std::string& text, int width) {
        Label* l = AddWidget<Label>(name);
        l->text = text;
        l->overflow = Overflow::ClampContent;
        l->multiLine = false;
        l->width = width;
        l->height = 40;
        return l;
    }
};

TEST_F(LabelHelpersTest, TheLimiterCutsWholeCodePoints) {
    struct Case {
        // The whole text and the part of it that fits. No expected value means that the label is
        // to be left alone.
        std::string_view full, shown;
        std::optional<std::string> expected;
    };
    // Three characters of the shown part make way for the dots: "Hello wo" becomes "Hello...".
    // Counting bytes would break the third case, since the euro sign takes three: "a€b€c" has nine
    // bytes, and dropping three would split the second sign.
    const Case cases[] = {
        {"Hello world", "Hello wo", "Hello..."},
        {"ééééééé", "éééééé", "ééé..."},
        {"a€b€c€d", "a€b€c", "a€..."},
        {"Straße 😀😀😀 und mehr", "Straße 😀😀😀", "Straße ..."},
        {"Grüß", "Grüß", std::nullopt},       // all of it shows
        {"Über alles", "Übe", std::nullopt},  // three characters are left as they are
        {"Ab", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(UILabelLimiter::Limit(c.full, c.shown), c.expected);
    }
}

TEST_F(LabelHelpersTest, ALabelThatDoesNotFitEndsInDotsOnItsFirstFrame) {
    for (const char* text :
         {"ééééééééééééééééééééééééé", "a€b€c€d€e€f€g€h€i€j€k€l€m€", "Größenänderung der Überschrift"}) {
        SCOPED_TRACE(text);
        Label* l = AddLabel("Title", text, 120);
        bool whole = false;
        // Measured before the limiter is added, as it rewrites the text.
        const std::size_t fitted = CodePoints(l->fittedText(), whole);
        ASSERT_LT(l->fittedText().size(), std::string_view(text).size());
        // With three characters or fewer the limiter would do nothing, so the checks below need
        // more.
        ASSERT_GT(fitted, 3u);
        l->gameObject()->AddComponent<UILabelLimiter>();
        Frame();
        const std::string& limited = l->text;
        ASSERT_GE(limited.size(), 3u);
        EXPECT_EQ(limited.substr(limited.size() - 3), "...");
        const std::string kept = limited.substr(0, limited.size() - 3);
        // The dots replace exactly three characters, and the flag checked next shows that none was
        // split.
        EXPECT_EQ(CodePoints(kept, whole), fitted - 3);
        EXPECT_TRUE(whole);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the kept part begins the original text.
        EXPECT_EQ(std::string_view(text).rfind(kept, 0), 0u);
        world.Destroy(l->gameObject());
    }
}

TEST_F(LabelHelpersTest, TheLimiterLeavesFittingAndTinyLabelsAlone) {
    Label* fits = AddLabel("Fits", "Go", 300);
    Label* marked = AddLabel("Marked", "[ff0000]Go[-]", 300);  // shown without its markup, but whole
    Label* tiny = AddLabel("Tiny", "Wwwwwwwwww", 30);
    // Confirms that the width leaves no more than three characters. They are ASCII, so the byte
    // size is their number.
    ASSERT_LE(tiny->fittedText().size(), 3u);
    for (Label* l : {fits, marked, tiny}) l->gameObject()->AddComponent<UILabelLimiter>();
    Frame();
    EXPECT_EQ(fits->text, "Go");
    EXPECT_EQ(marked->text, "[ff0000]Go[-]");
    EXPECT_EQ(tiny->text, "Wwwwwwwwww");
    // Has to come before the object without a label is added, which logs an error on purpose.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    AddObject("NoLabel")->AddComponent<UILabelLimiter>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not attached to an object with a text label"));
}

class TextShadowTest : public UiHelpersTest {
  protected:
    void SetUp() override {
        UiHelpersTest::SetUp();
        engine::GameObject* holder = AddObject("Holder");
        holder->SetActive(false);  // set up before it wakes, as a template is
        front = AddWidget<Label>("Title", holder);
        front->text = "Score";
        front->depth = 7;
        front->color = engine::Color(0.2f, 0.3f, 0.4f, 1);
        front->transform()->SetLocalPosition({10, 20, 0});
        shadow = AddWidget<Label>("Under", holder);
        // The holder is still inactive, so the helper does not wake before its label and offset
        // are set below. SetActive(true) then starts it with everything in place.
        helper = front->gameObject()->AddComponent<UITextShadowHelper>();
        helper->shadowLabel = shadow;
        helper->shadowOffset = {2, -3, 0};
        holder->SetActive(true);
    }
    Label* front = nullptr;
    Label* shadow = nullptr;
    UITextShadowHelper* helper = nullptr;
};

TEST_F(TextShadowTest, AShadowKeptUpEveryFrameAllocatesNothingOnceItFollows) {
    // A name past the short-string buffer: rebuilding it each frame would allocate.
    front->gameObject()->SetName("MultiplierLabelOfTheTaskSetNotice");
    helper->updateDynamically = true;
    // The first frame may allocate, as it takes over the new name. Counting starts after it.
    Frame();
    EXPECT_EQ(shadow->gameObject()->name(), "MultiplierLabelOfTheTaskSetNoticeShadow");
    test_support::AllocationCounter counter;
    // Called directly, so that allocations made elsewhere in a frame are not counted.
    for (int i = 0; i < 5; ++i) helper->UpdateNow();
    EXPECT_EQ(counter.count(), 0u);
}

TEST_F(TextShadowTest, TheShadowFollowsTheFrontLabel) {
    // Checked before a frame has run: the name and the depth are set as the helper wakes. The
    // depth is one below the front label's 7, which puts the shadow behind it.
    EXPECT_EQ(shadow->gameObject()->name(), "TitleShadow");
    EXPECT_EQ(shadow->depth, 6);
    Frame();
    EXPECT_EQ(shadow->text, "Score");
    EXPECT_EQ(shadow->color, engine::Color(1, 0, 1, 1));
    // The colour given in SetUp does not last: the helper turns the front label white and uses one
    // colour for both the shadow and the front label's effect.
    EXPECT_EQ(front->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(front->effectColor, engine::Color(1, 0, 1, 1));
    // The front label's position plus the offset: 10 + 2 and 20 - 3.
    EXPECT_EQ(shadow->transform()->localPosition(), glm::vec3(12, 17, 0));

    // Without updateDynamically changes wait for UpdateNow.
    front->text = "Best";
    front->depth = 9;
    front->transform()->SetLocalPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(shadow->text, "Score");
    helper->UpdateNow();
    EXPECT_EQ(shadow->text, "Best");
    EXPECT_EQ(shadow->depth, 8);
    EXPECT_EQ(shadow->transform()->localPosition(), glm::vec3(2, -3, 0));
    helper->updateDynamically = true;
    front->text = "Again";
    Frame();
    EXPECT_EQ(shadow->text, "Again");

    // The shadow shows and hides with the helper.
    helper->SetEnabled(false);
    // Takes effect at once, without waiting for a frame.
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    helper->SetEnabled(true);
    EXPECT_TRUE(shadow->gameObject()->activeSelf());
}

TEST_F(TextShadowTest, OneLabelAsBothIsReportedOnceAndDropped) {
    helper->shadowLabel = front;
    // Several frames, because an error that came back on each one would be counted three times.
    // Dropping the label on the first report is what stops the repeats.
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "front and shadow label are the same!"));
    EXPECT_FALSE(helper->shadowLabel);
    // The label must not be renamed as its own shadow, which would make it "TitleShadow".
    EXPECT_EQ(front->gameObject()->name(), "Title");
}

}  // namespace
}  // namespace UiHelpersTesting
