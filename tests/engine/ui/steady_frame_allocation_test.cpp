// What an in-run HUD changes every frame (labels rewritten longer, shorter or with colour markup, a fading
// colour, bars running down, a button springing in and out) takes nothing from the heap once each text
// and shape has been shown once: a frame of the run must not allocate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atlas_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/sprite.h"
#include "tests/support/allocation_counter.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using test_support::AllocationCounter;

class SteadyFrameAllocationTest : public testing::AtlasUiTest {
  protected:
    // Runs `frames` frames once to meet every text and shape, then again counting what they allocate.
    template <class Change>
    std::size_t AllocationsOfSecondPass(int frames, Change&& change) {
        for (int i = 0; i < frames; ++i) {
            change(i);
            Frame();
        }
        AllocationCounter counter;
        for (int i = 0; i < frames; ++i) {
            change(i);
            Frame();
        }
        return counter.count();
    }
};

TEST_F(SteadyFrameAllocationTest, RelabellingAllocatesNothingOnceEachTextWasShown) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        Overflow overflow;
        LabelEffect effect;
    };
    const Case cases[] = {
        {"a score of one length",
         {"000123", "000124", "000125", "000126"},
         Overflow::ShrinkContent,
         LabelEffect::None},
        {"coins growing and falling back",
         {"9", "10", "99", "100", "1000", "5"},
         Overflow::ResizeFreely,
         LabelEffect::Shadow},
        {"texts longer than the short-string room",
         {"a caption longer than sixteen", "short", "an even longer caption than that one"},
         Overflow::ClampContent,
         LabelEffect::Outline},
        {"colour markup",
         {"[ff0000]x5[-]", "[ff0000]x6[-] [00ff00]on[-]", "x7", "[0000ff][ff0000]x8[-][-]"},
         Overflow::ShrinkContent,
         LabelEffect::None},
        {"shrinking to fit", {"1", "12345678901234", "123"}, Overflow::ShrinkContent, LabelEffect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = AddWidget<Label>("Label");
        label->width = 160;
        label->height = 40;
        label->overflow = c.overflow;
        label->effect = c.effect;
        const std::size_t made = AllocationsOfSecondPass(static_cast<int>(c.texts.size()) * 2, [&](int i) {
            label->text = c.texts[static_cast<std::size_t>(i) % c.texts.size()];
        });
        EXPECT_EQ(made, 0u);
        EXPECT_FALSE(DrawnQuads().empty());
        label->gameObject()->SetActive(false);
    }
}

TEST_F(SteadyFrameAllocationTest, FadesBarsAndSpringsAllocateNothing) {
    Label* multiplier = AddWidget<Label>("Multiplier");
    multiplier->text = "x5";
    Sprite* fill = AddSprite("Fill", "blue", SpriteType::Filled);
    auto* filledBar = fill->gameObject()->AddComponent<ProgressBar>();
    filledBar->foreground = Ref<Widget>(fill);
    Sprite* stretched = AddSprite("Stretched", "frame", SpriteType::Sliced);
    stretched->width = 200;
    auto* stretchedBar = stretched->gameObject()->AddComponent<ProgressBar>();
    stretchedBar->foreground = Ref<Widget>(stretched);
    GameObject* button = world.CreateGameObject("Offer", rootObject->transform());
    AddWidget<Sprite>("Background", button)->spriteName = "frame";

    const std::size_t made = AllocationsOfSecondPass(120, [&](int i) {
        const float t = static_cast<float>(i % 30) / 30.0f;
        multiplier->color = Color::Lerp(Color::white, Color(0.0f, 0.61f, 1.0f, 1.0f), t);
        filledBar->SetValue(1.0f - t);
        stretchedBar->SetValue(t);
        if (i % 60 == 0) SpringPosition::Begin(*button, {i % 120 == 0 ? 60.0f : -100.0f, 80, 0}, 13);
    });
    EXPECT_EQ(made, 0u);
    EXPECT_NE(button->transform()->localPosition().x, 0.0f);
}

TEST_F(SteadyFrameAllocationTest, RelabelsBetweenFramesTakenBackAllocateNothing) {
    // Frames of a moving widget alone take the last frame back; a relabel lays the frame out anew in the
    // list's other buffer. Three relabels a pass: each pass lays each text out in the other buffer.
    Label* label = AddWidget<Label>("Label");
    label->overflow = Overflow::ResizeFreely;
    label->effect = LabelEffect::Outline;
    testing::Solid* mover = AddWidget("Mover");
    const char* texts[] = {"a caption longer than the other two", "short", "medium text"};
    const std::size_t made = AllocationsOfSecondPass(12, [&](int i) {
        if (i % 4 == 0) label->text = texts[i / 4];
        mover->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
    });
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(system().lastStats().projected, 1);
}

TEST_F(SteadyFrameAllocationTest, AnUnknownSpriteRebuiltEveryFrameAllocatesNothing) {
    LogCapture log;
    Sprite* icon = AddSprite("Icon", "no such icon", SpriteType::Filled);
    const std::size_t made =
        AllocationsOfSecondPass(10, [&](int i) { icon->fillAmount = 0.5f + 0.05f * static_cast<float>(i); });
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A label given room for texts of some length lays out and fills any text of that length without the heap,
// and shows and measures it as a label without the room does.
TEST_F(SteadyFrameAllocationTest, ALabelWithRoomForATextLaysItOutWithoutTheHeap) {
    constexpr std::size_t kRoom = 40;
    struct Case {
        const char* name;
        std::string text;
        Overflow overflow;
        LabelEffect effect;
        int width;
    };
    const Case cases[] = {
        {"a line per byte", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt",
         Overflow::ResizeHeight, LabelEffect::None, 160},
        {"a word broken on every glyph", "abcdefghijklmnopqrstuvwxyz0123456789ABCD", Overflow::ResizeHeight,
         LabelEffect::Outline, 8},
        {"words wrapped", "Jump over 25 trains in one run (5 to go)", Overflow::ClampContent,
         LabelEffect::Shadow, 160},
        {"colour markup", "[ff0000]a[-][00ff00]b[-][0000ff]c[-][-]", Overflow::ShrinkContent,
         LabelEffect::Outline, 160},
        {"one long line", "0123456789012345678901234567890123456789", Overflow::ResizeFreely,
         LabelEffect::Outline, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.text.size(), kRoom);
        auto add = [&](const char* name) {
            Label* label = AddWidget<Label>(name);
            label->width = c.width;
            label->height = 40;
            label->overflow = c.overflow;
            label->effect = c.effect;
            return label;
        };
        // The twin meets the faces and glyphs first, and shows what the label must show.
        Label* twin = add("Twin");
        twin->text = c.text;
        const std::size_t twinQuads = twin->geometry().quads().size();
        Label* label = add("Label");
        label->geometry();
        label->ReserveText(kRoom);
        const std::string text = c.text;
        AllocationCounter counter;
        label->text = text;
        const std::size_t quads = label->geometry().quads().size();
        EXPECT_EQ(counter.count(), 0u);
        EXPECT_EQ(quads, twinQuads);
        EXPECT_EQ(label->fittedText(), twin->fittedText());
        EXPECT_EQ(label->printedSize(), twin->printedSize());
        EXPECT_EQ(label->height, twin->height);
        label->gameObject()->SetActive(false);
        twin->gameObject()->SetActive(false);
    }
}

// A count shown from its first value on (coins, a score) grows digit by digit up to eight without the heap.
TEST_F(SteadyFrameAllocationTest, ACountGrowingToEightDigitsAllocatesNothing) {
    for (LabelEffect effect : {LabelEffect::None, LabelEffect::Outline}) {
        Label* label = AddWidget<Label>("Coins");
        label->bold = true;
        label->overflow = Overflow::ResizeFreely;
        label->effect = effect;
        label->text = "0";
        label->geometry();
        WarmUpFont(true, "0123456789", label->drawnPixelSize());
        std::string shown = "0";
        AllocationCounter counter;
        for (int digits = 2; digits <= 8; ++digits) {
            shown.insert(shown.begin(), '1');
            label->text = shown;
            EXPECT_GT(label->geometry().quads().size(), 0u);
        }
        EXPECT_EQ(counter.count(), 0u);
        label->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace engine::ui
