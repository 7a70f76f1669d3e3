// The preload at load leaves the notices' text ready: the first notice of a run lays out its labels in
// faces already made, with their glyphs drawn, in buffers with room for the texts the notice writes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text.h"
#include "slide_in_fixture.h"
#include "tests/support/allocation_counter.h"

namespace SlideInTesting {
namespace {

class SlideInPreloadTest : public SlideInFixture {};

// Sizes no other test here uses, so the font faces at them are made by the preload or not at all.
TEST_F(SlideInPreloadTest, ThePreloadMakesTheFacesOfEveryNoticeLabelsSize) {
    task->line1->fontSize = 37;
    taskSet->lineReward->fontSize = 41;
    taskSet->lineReward->bold = true;
    Frames(1);
    struct Case {
        const engine::ui::Label* label;
        std::string_view text;
    };
    for (const Case& c : {Case{task->line1.get(), "Jump 10 times in one run!"},
                          Case{taskSet->lineReward.get(), "x12 Multiplier {~}"}}) {
        const engine::TextStyle style{c.label->fontSize, c.label->bold};
        test_support::AllocationCounter counter;
        engine::MeasureText(c.text, style);
        EXPECT_EQ(counter.count(), 0u) << c.text << " at " << style.pixelSize;
    }
}

// What the first show of each notice writes lays out, quads and all, in the room its labels were given.
TEST_F(SlideInPreloadTest, ANoticesFirstShowLaysItsLabelsOutWithoutTheHeap) {
    struct Case {
        SlideIn notice;
        std::vector<engine::ui::Label*> labels;
    };
    const std::vector<Case> cases = {
        {SlideIn(SlideInType::Task, "Jump over 250 trains in one run without a stumble (250 to go)"),
         {task->line1.get()}},
        {SlideIn(SlideInType::TaskSet), {taskSet->line1.get(), taskSet->lineReward.get()}},
        {SlideIn(SlideInType::Unlock, "Frizzy the very long named runner"), {unlock->UnlockName.get()}},
        {SlideIn(SlideInType::ErrorMessage, "Connection Error. Check your connection and retry."),
         {error->messageLabel.get()}},
        {SlideIn(SlideInType::TopRunTip, "Swipe down in the air to land sooner and roll under a barrier"),
         {tip->_tipLabel.get()}},
    };
    // Outlined, in templates' shapes; clamped, so each text is drawn at the size the preload warmed.
    for (const Case& c : cases)
        for (engine::ui::Label* label : c.labels) {
            label->width = 380;
            label->height = 100;
            label->overflow = engine::ui::Overflow::ClampContent;
            label->effect = engine::ui::LabelEffect::Outline;
        }
    Frames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice.payload());
        std::vector<std::size_t> quadsBefore;
        for (engine::ui::Label* label : c.labels) quadsBefore.push_back(label->geometry().quads().size());
        controller->QueueSlideIn(c.notice);
        Frames(1);
        ASSERT_FALSE(OnScreen().empty());
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            SCOPED_TRACE(c.labels[i]->text);
            test_support::AllocationCounter counter;
            const std::size_t quads = c.labels[i]->geometry().quads().size();
            EXPECT_EQ(counter.count(), 0u);
            EXPECT_GT(quads, quadsBefore[i]);
        }
        Seconds(5);
        EXPECT_TRUE(OnScreen().empty());
    }
}

}  // namespace
}  // namespace SlideInTesting
