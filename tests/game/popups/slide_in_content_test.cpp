// The slide-in notices as the main scene ships them: the controller under the UI root, anchored to the top
// edge and drawn over the screens and popups, with every notice and both sounds; each notice asleep and
// parked wholly above the edge once the preload is over, and wholly on screen where it rests; the sprites
// the notices name found in their atlases; and the centre-message label on the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/side_anchor.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/ui_message_helper.h"
#include "game/popups/ui_slide_in.h"
#include "game/popups/ui_slide_in_brag.h"
#include "game/popups/ui_slide_in_error_message.h"
#include "game/popups/ui_slide_in_letters_helper.h"
#include "game/popups/ui_slide_in_offer_payout_helper.h"
#include "game/popups/ui_slide_in_task_helper.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slide_in_top_run_timer.h"
#include "game/popups/ui_slide_in_top_run_tip.h"
#include "game/popups/ui_slide_in_unlock.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/ui/template_checks.h"

namespace ContentTesting {
namespace {

// The helpers read whatever scene LoadMerge put in the world, so the tests check the notices as
// shipped and not copies wired by hand. The two tests that only instantiate prefabs do without the
// scene and without these helpers.
class SlideInContentTest : public ContentFixture {
  protected:
    // Dereferences the instance unchecked, so call it only after LoadMerge has succeeded. The
    // first test asserts the instance itself before its first call.
    UISliderInController& notices() { return *UISliderInController::Instance(); }

    // The name serves only to label failures. The pointer is null when the scene left that slot of
    // the controller empty, so assert it before use.
    struct Notice {
        const char* name;
        UISlideIn* slide;
    };
    // Reads the slots afresh on each call. The list is written out by hand, so a notice kind added
    // to the controller is covered by the parking test only once it is added here too.
    std::vector<Notice> AllNotices() {
        UISliderInController& c = notices();
        return {{"task", c.taskHelperSlide.get()},
                {"task set", c.taskSetHelperSlide.get()},
                {"letters", c.letterHelperSlide.get()},
                {"unlock", c.unlockSlide.get()},
                {"error", c.errorMessageSlide.get()},
                {"brag", c.bragSlide.get()},
                {"offer payout", c.offerPayoutHelperSlide.get()},
                {"leaderboard tip", c.topRunSlide.get()},
                {"leaderboard timer", c.topRunTimerSlide.get()}};
    }

    // The lowest and highest screen rows the notice's sprites and labels cover with the notice at `at`.
    struct Rows {
        // The two limits start the wrong way round so that the first corner replaces both. With no
        // widget found they stay that way, with bottom far above top.
        float bottom = std::numeric_limits<float>::max();
        float top = -std::numeric_limits<float>::max();
    };
    // Measures by really moving the notice, projecting the corners of its widgets and moving it
    // back. No frame is stepped in between, so no update runs while it stands at the borrowed
    // position. The position is local to the notice's parent, like posOn and posOff.
    Rows RowsAt(UISlideIn& slide, glm::vec3 at) {
        engine::GameObject& object = *slide.gameObject();
        const glm::vec3 kept = object.transform()->localPosition();
        object.transform()->SetLocalPosition(at);
        // The UI camera draws the notices, so only its projection gives rows that can be compared
        // with the screen height. Rows count from the bottom: a larger y is higher up.
        const engine::Camera* camera = UIScreenController::Instance()->uiCamera->camera();
        Rows rows;
        // The notices are asleep when they are measured, so the search has to take in inactive
        // objects, which the true asks for.
        for (engine::ui::Widget* widget : object.GetComponentsInChildren<engine::ui::Widget>(true))
            for (const glm::vec3& corner : widget->WorldCorners()) {
                const float y = camera->WorldToScreenPoint(corner).y;
                rows.bottom = std::min(rows.bottom, y);
                rows.top = std::max(rows.top, y);
            }
        // Put back so that measuring leaves no trace; the parking test measures the same notice at
        // two positions in turn.
        object.transform()->SetLocalPosition(kept);
        return rows;
    }
};

TEST_F(SlideInContentTest, TheControllerHangsFromTheTopEdgeOverEveryScreenWithBothSounds) {
    ASSERT_TRUE(LoadMerge());
    // Has to come before the first use of notices(), which would otherwise dereference a null
    // instance.
    ASSERT_NE(UISliderInController::Instance(), nullptr);
    engine::GameObject& root = *notices().gameObject();
    // Asserted and not merely expected, because the next line goes through the parent to read its
    // name.
    ASSERT_NE(root.transform()->parent(), nullptr);
    EXPECT_EQ(root.transform()->parent()->gameObject()->name(), "UI Root");
    const auto* anchor = root.GetComponent<engine::ui::SideAnchor>();
    ASSERT_NE(anchor, nullptr) << "nothing places the notices";
    EXPECT_EQ(anchor->side, engine::ui::Pivot::Top);
    const auto* panel = root.GetComponent<engine::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    // Over the HUD and the popups, one of them lifted above another as the popup queue does.
    for (const char* screen :
         {"Prefabs/screens/IngameUI", "Prefabs/popups/SaveMePopup", "Prefabs/popups/NotEnoughCurencyPopup"}) {
        engine::GameObject* built = Instantiated(world(), screen);
        ASSERT_NE(built, nullptr) << screen;
        // The margin is strict and one step wider than plain "above": over a panel at depth 10 the
        // notices need more than 11, so they still win when that popup is lifted by one. Nested
        // panels count as well, not just the one on the prefab's root.
        for (const engine::ui::Panel* below : built->GetComponentsInChildren<engine::ui::Panel>(true))
            EXPECT_GT(panel->depth, below->depth + 1) << screen;
    }

    ASSERT_TRUE(notices().slideInSound.Clip);
    ASSERT_TRUE(notices().slideInFanfare.Clip);
    EXPECT_EQ(notices().slideInSound.Clip->name(), "slide_in");
    EXPECT_EQ(notices().slideInFanfare.Clip->name(), "slide_in_fanfare");
}

TEST_F(SlideInContentTest, EveryNoticeSleepsParkedAboveTheEdgeAndRestsWhollyOnScreen) {
    ASSERT_TRUE(LoadMerge());
    // The preload wakes each notice for two frames.
    Frames(4);
    // Since rows count from the bottom, the height in pixels is also the row of the top edge.
    const float screenTop = static_cast<float>(engine::Screen::height());
    for (const Notice& n : AllNotices()) {
        SCOPED_TRACE(n.name);
        ASSERT_NE(n.slide, nullptr);
        engine::GameObject& object = *n.slide->gameObject();
        // posOn and posOff are local positions. They place a notice relative to the top edge only
        // while it hangs directly from the controller, which is the anchored object.
        EXPECT_EQ(object.transform()->parent(), notices().transform());
        EXPECT_FALSE(object.activeSelf());
        // An exact comparison: the notice must have been set down at posOff, not left somewhere
        // near it. It comes before RowsAt, which moves the notice for a moment.
        EXPECT_EQ(object.transform()->localPosition(), n.slide->posOff);
        // The lowest row is the one that matters here: if it lies above the edge, the whole notice
        // does.
        EXPECT_GT(RowsAt(*n.slide, n.slide->posOff).bottom, screenTop) << "seen while parked";
        const Rows shown = RowsAt(*n.slide, n.slide->posOn);
        // One pixel of slack absorbs rounding in the projection. On a screen 1000 rows high a
        // resting notice may reach up to 1001 and must stay above 800, the top fifth.
        EXPECT_LE(shown.top, screenTop + 1.0f) << "cut by the top edge";
        EXPECT_GT(shown.bottom, screenTop * 0.8f) << "down over the middle of the screen";
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SlideInContentTest, EachNoticeHasTheLabelsAndSpritesItsKindFills) {
    ASSERT_TRUE(LoadMerge());
    UISliderInController& c = notices();
    // Every slot is dereferenced below, so an empty one has to stop the test here instead of
    // crashing it.
    ASSERT_TRUE(c.taskHelperSlide && c.taskSetHelperSlide && c.letterHelperSlide && c.unlockSlide &&
                c.errorMessageSlide && c.bragSlide && c.offerPayoutHelperSlide && c.topRunSlide &&
                c.topRunTimerSlide);
    EXPECT_TRUE(c.taskHelperSlide->line1);
    const UISlideInTaskSetHelper& set = *c.taskSetHelperSlide;
    EXPECT_TRUE(set.line1 && set.lineReward && set.lineRewardShadow && set.coinLabel);
    ASSERT_TRUE(set.superChest && set.background && set.coinIcon);
    // One label wired into both slots would pass the null checks above, and the reward would then
    // have no shadow of its own.
    EXPECT_NE(set.lineReward.get(), set.lineRewardShadow.get());
    // A sliced sprite keeps its borders when its width changes, where a simple one would stretch
    // its corners too.
    EXPECT_EQ(set.background->type, engine::ui::SpriteType::Sliced) << "widened to 688 by the code";
    EXPECT_TRUE(c.letterHelperSlide->_timerLabel);
    ASSERT_TRUE(c.letterHelperSlide->_slideInBackground);
    EXPECT_EQ(c.letterHelperSlide->_slideInBackground->type, engine::ui::SpriteType::Sliced);
    EXPECT_TRUE(c.unlockSlide->UnlockName);
    EXPECT_TRUE(c.errorMessageSlide->messageLabel);
    EXPECT_TRUE(c.bragSlide->firstLine && c.bragSlide->secondLine);
    EXPECT_TRUE(c.offerPayoutHelperSlide->_price);
    EXPECT_TRUE(c.topRunSlide->_tipLabel);
    EXPECT_TRUE(c.topRunTimerSlide->_timerLabel);

    // The amount icon's atlas has both icons the daily word's reward names, and the super box is drawn.
    const engine::ui::Atlas* icons = set.coinIcon->currentAtlas();
    // The names are looked up in the atlas and not on the sprite, because the sprite's current
    // image would prove only the one name it was saved with.
    ASSERT_NE(icons, nullptr);
    for (const char* name : {"diamond", "coins2"}) EXPECT_NE(icons->Find(name), nullptr) << name;
    EXPECT_NE(set.superChest->currentSprite(), nullptr) << set.superChest->spriteName;
    EXPECT_EQ(Complaints(), "");
}

// Works from the templates alone, without loading the scene, so a failure points at a prefab and
// not at the scene's wiring.
TEST_F(SlideInContentTest, EveryNoticeTemplateLoadsOnTheUiLayerWithSpritesItsAtlasHas) {
    for (const char* path :
         {"Prefabs/popups/SlideIns/SlideInTask", "Prefabs/popups/SlideIns/SlideInTaskSet",
          "Prefabs/popups/SlideIns/SlideInLetters", "Prefabs/popups/SlideIns/SlideInUnlock",
          "Prefabs/popups/SlideIns/SlideInErrorMessage", "Prefabs/popups/SlideIns/SlideInBrag",
          "Prefabs/popups/SlideIns/SlideInOfferPayout", "Prefabs/popups/SlideIns/SlideInTopRunTip",
          "Prefabs/popups/SlideIns/SlideInTopRunTimer"})
        ExpectOnTheUiLayerWithKnownSprites(world(), {path, false});
}

TEST_F(SlideInContentTest, TheHudCarriesTheCentreMessageLabelAsleep) {
    engine::GameObject* hud = Instantiated(world(), "Prefabs/screens/IngameUI");
    ASSERT_NE(hud, nullptr) << Complaints();
    engine::Transform* centre = hud->transform()->Find("CentreMessage");
    ASSERT_NE(centre, nullptr);
    const auto* helper = centre->gameObject()->GetComponent<UIMessageHelper>();
    ASSERT_NE(helper, nullptr);
    const auto* screen = hud->GetComponent<IngameScreen>();
    ASSERT_NE(screen, nullptr);
    // Compares identity: a helper elsewhere in the HUD would satisfy a null check while this label
    // stayed unused.
    EXPECT_EQ(screen->centreMessage.get(), helper) << "the HUD does not hand its label on";
    const auto* label = centre->gameObject()->GetComponent<engine::ui::Label>();
    ASSERT_NE(label, nullptr) << "the helper takes the label on its own object";
    EXPECT_FALSE(centre->gameObject()->activeSelf()) << "shown before any message";
    // Being asleep is not enough: with an alpha of zero, waking the object does not by itself show
    // the label's old text.
    EXPECT_EQ(label->alpha(), 0.0f);
}

}  // namespace
}  // namespace ContentTesting
