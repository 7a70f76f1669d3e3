// The screen base: showing and hiding, the elements its Init loads, the footer built once, and the coin
// box it adds for the shops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/side_anchor.h"
#include "game/ui/ui_footer_handler.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

class ScreenBaseTest : public ScreenFixture {
  protected:
    // The children of the screen's object named `name`.
    static int ChildrenNamed(const UIBaseScreen& screen, const std::string& name) {
        // Counts direct children only, comparing the full object name. A second copy of an element
        // shows as 2, while one nested deeper in the screen is not seen.
        int count = 0;
        for (const engine::Transform* child : screen.transform()->children())
            if (child->gameObject()->name() == name) ++count;
        return count;
    }
};

// Hide and Show are called on the screen itself rather than through the controller, so each call
// must move both the flag and the object's own active state.
TEST_F(ScreenBaseTest, ShowAndHideSwitchTheObjectAndTheFlag) {
    MakeScene();
    controller->PushScreen("RankScreen");
    UIBaseScreen* screen = Cached("RankScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isActive());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    screen->Hide();
    EXPECT_FALSE(screen->isActive());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    screen->Show();
    EXPECT_TRUE(screen->isActive());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

// Coming back to the coin box screen after another one must not load its elements again; a second
// load would leave two children named Element.
TEST_F(ScreenBaseTest, InitLoadsEachDynamicElementOnce) {
    MakeScene();
    controller->PushScreen("CoinboxScreen");
    controller->PushScreen("RankScreen");
    controller->PushScreen("CoinboxScreen");
    UIBaseScreen* screen = Cached("CoinboxScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ChildrenNamed(*screen, "Element"), 1);
}

TEST_F(ScreenBaseTest, TheFooterIsBuiltOnceWhoeverBuildsItFirst) {
    // `shows` includes the one PushScreen makes. FooterInInitScreen calls InitFooter from its
    // Init, before the first Show, so its rows check that Show does not add a second bar.
    const struct {
        const char* screen;
        int shows;
    } cases[] = {
        {"FooterScreen", 1}, {"FooterScreen", 3}, {"FooterInInitScreen", 1}, {"FooterInInitScreen", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " shown " + std::to_string(c.shows) + " times");
        SetUp();
        MakeScene();
        controller->PushScreen(c.screen);
        UIBaseScreen* screen = Cached(c.screen);
        ASSERT_NE(screen, nullptr);
        // Starts at 1 because the push was the first show: `shows` of 3 gives two Hide and Show
        // pairs, and 1 gives none.
        for (int i = 1; i < c.shows; ++i) {
            screen->Hide();
            screen->Show();
        }
        EXPECT_EQ(ChildrenNamed(*screen, "Footer"), 1);
        ASSERT_NE(screen->footerHandler(), nullptr);
        EXPECT_EQ(screen->footerHandler()->transform()->parent(), screen->transform());
        // The template's offset gives way: the bar sits on the screen's edge.
        const auto* anchor = screen->footerHandler()->GetComponent<engine::ui::SideAnchor>();
        ASSERT_NE(anchor, nullptr);
        // The Footer template carries a pixel offset of 25 in y, so 0 here can only come from the
        // building step clearing it.
        EXPECT_EQ(anchor->pixelOffset.y, 0.0f);
        TearDown();
    }
}

TEST_F(ScreenBaseTest, AScreenWithoutAFooterBuildsNone) {
    MakeScene();
    controller->PushScreen("RankScreen");
    EXPECT_EQ(Cached("RankScreen")->footerHandler(), nullptr);
    // Counts the children as well, since a null handler alone would not rule out a footer object
    // left under the screen.
    EXPECT_EQ(ChildrenNamed(*Cached("RankScreen"), "Footer"), 0);
}

TEST_F(ScreenBaseTest, TheCoinBoxIsAddedUnderTheScreenWithItsSizerInitialised) {
    MakeScene();
    controller->PushScreen("CoinboxScreen");
    UIBaseScreen* screen = Cached("CoinboxScreen");
    ASSERT_NE(screen, nullptr);
    // The three offsets all differ, so a swapped pair would fail the checks below. The values are
    // exact in binary, which lets them be compared with EXPECT_EQ.
    engine::GameObject* box = screen->InitializeCoinbox(false, true, false, 1.5f, -2.0f, 3.0f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), screen->transform());
    auto* sizer = box->GetComponentInChildren<RecordingCoinBoxSizer>();
    ASSERT_NE(sizer, nullptr);
    // Shows that Init ran exactly once, and has to be an ASSERT: with an empty list the next line
    // would read past its end.
    ASSERT_EQ(sizer->inits.size(), 1u);
    const RecordingCoinBoxSizer::Args& args = sizer->inits[0];
    EXPECT_FALSE(args.fundsEnabled);
    EXPECT_TRUE(args.coinsEnabled);
    EXPECT_FALSE(args.keysEnabled);
    EXPECT_EQ(args.xOffset, 1.5f);
    EXPECT_EQ(args.yOffset, -2.0f);
    EXPECT_EQ(args.zOffset, 3.0f);
    // The CoinboxQuick template has a pixel offset of 30 in y, which adding the box must replace
    // with 0.
    EXPECT_EQ(box->GetComponent<engine::ui::SideAnchor>()->pixelOffset.y, 0.0f);
}

}  // namespace
}  // namespace ScreenTesting
