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

}  // namespace
}  // namespace engine::ui
