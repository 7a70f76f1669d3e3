// The preload at load leaves the notices' text ready: the first notice of a run lays out its labels in
// faces already made, with their glyphs drawn.
#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
}  // namespace SlideInTesting
