// Scroll areas and panels: sizing a scroll area to the screen, whole-pixel scrolling, settling panels
// and whole-unit panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/ui/panel_helpers.h"
#include "game/ui/scroll_panel_pixel_perfect.h"
#include "game/ui/scroll_view_height_resizer.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace UiHelpersTesting {
namespace {

using engine::ui::testing::Solid;

// A shop list as a screen carries it: a clipped panel with a grid of rows, the collider that takes the
// drags, and a scroll bar with a foreground, all sized by the resizer on the screen's first frame.
class ScrollResizerTest : public UiHelpersTest {
  protected:
    // The base SetUp runs first because the root and the object helpers used here belong to it. No
    // controller is added here, so each test decides whether the resizer finds one.
    void SetUp() override {
        UiHelpersTest::SetUp();
        // The screen is 1280 pixels high while the UI is 1281 units, so a height taken from the
        // wrong one of the two gives a different number below.
        engine::Screen::SetSize(720, 1280);
        root->manualHeight = 1281;  // odd, so halving it is seen to be whole-number halving
        screen = AddObject("Screen");
        // The screen stays inactive while it is built, so a test can still change the resizer's
        // fields before the first frame lays it out.
        screen->SetActive(false);
        screen->SetLayer(5);
        engine::GameObject* panelObject = AddObject("List", screen);
        panel = panelObject->AddComponent<engine::ui::Panel>();
        panel->clipping = engine::ui::Clipping::Hard;
        // The values are centre x, centre y, width and height. The layout should replace only the
        // last one.
        panel->clipRegion = {3, 50, 600, 400};
        panel->clipOffset = {0, -30};
        panelObject->transform()->SetLocalPosition({8, 77, 0});
        grid = AddObject("Grid", panelObject);
        grid->transform()->SetLocalPosition({5, 123, 0});
        collider = AddObject("DragArea", screen);
        collider->transform()->SetLocalScale({600, 1, 1});
        collider->AddComponent<engine::BoxCollider>();
        bar = AddObject("ScrollBar", screen);
        background = bar->AddComponent<engine::ui::Sprite>();
        foreground = AddObject("Thumb", bar)->AddComponent<engine::ui::Sprite>();
        foreground->type = engine::ui::SpriteType::Filled;
        bar->AddComponent<engine::ui::ProgressBar>()->foreground = foreground;
        resizer = screen->AddComponent<ScrollViewHeightResizer>();
        resizer->_scrollBar = bar;
        resizer->_scrollCollider = collider;
        resizer->_scrollPanel = panelObject;
        resizer->_grid = grid;
        // The half unit makes the list 1000.5 high, which lets the tests tell exact heights from
        // those rounded for sprites.
        resizer->_staticObjectsHeight = 280.5f;
        resizer->_centerOffset = -40;
        resizer->_zDepth = -5;
    }
    // Counts direct children, adding each comparison as 0 or 1, so a blocker created twice shows
    // up as 2. A lookup by name would hide the duplicate.
    int ChildrenNamed(const std::string& name) const {
        int count = 0;
        for (engine::Transform* child : screen->transform()->children())
            count += child->gameObject()->name() == name;
        return count;
    }
    // Gives null when no such child exists, so a test can assert on it before using the object.
    engine::GameObject* Child(const std::string& name) const {
        engine::Transform* t = screen->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }

    engine::GameObject* screen = nullptr;
    engine::ui::Panel* panel = nullptr;
    engine::GameObject* grid = nullptr;
    engine::GameObject* collider = nullptr;
    engine::GameObject* bar = nullptr;
    engine::ui::Sprite* background = nullptr;
    engine::ui::Sprite* foreground = nullptr;
    ScrollViewHeightResizer* resizer = nullptr;
};

// The list's height comes from UI units, while the two blockers are measured in screen pixels. The
// second half changes the fixed height and asks for another layout on the same objects.
TEST_F(ScrollResizerTest, TheScrollAreaTakesTheUiHeightLessTheFixedParts) {
    AddController();
    resizer->_addTopCollider = true;
    resizer->_addBottomcollider = true;
    screen->SetActive(true);
    Frame();
    ASSERT_TRUE(resizer->isCalculated());
    // 1281 - 280.5 units for the list.
    EXPECT_EQ(panel->clipRegion, glm::vec4(3, 50, 600, 1000.5f));
    // The y of 77 gives way to 30, the opposite of the clip offset's -30. The x and z are kept.
    EXPECT_EQ(panel->transform()->localPosition(), glm::vec3(8, 30, 0));
    EXPECT_EQ(grid->transform()->localPosition(), glm::vec3(5, 0, 0));
    // Half of 1281 in whole numbers is 640, and the centre offset of -40 brings the drag area to
    // 600.
    EXPECT_EQ(collider->transform()->localPosition().y, -40 + 640);
    EXPECT_EQ(collider->transform()->localScale(), glm::vec3(600, 1000.5f, 1));
    EXPECT_EQ(background->height, 1000);  // 1000.5 to the even neighbour
    EXPECT_EQ(foreground->height, 1000);
    // Half of the rounded bar height, 1000 / 2.
    EXPECT_EQ(bar->transform()->localPosition().y, 500);
    // The reported clipping has the clip offset added to the region's centre: 50 - 30 = 20.
    EXPECT_EQ(resizer->clipping(), glm::vec4(3, 20, 600, 1000.5f));
    EXPECT_EQ(resizer->scrollPanelPosition(), glm::vec3(8, 30, 0));

    // The blockers cover the screen's pixels above and below the drag area (600 +- 500.25).
    engine::GameObject* top = Child("TopScrollBlocker");
    engine::GameObject* bottom = Child("BottomScrollBlocker");
    ASSERT_TRUE(top && bottom);
    // The drag area ends at 600 + 500.25 = 1100.25, which leaves 1280 - 1100.25 = 179.75 pixels.
    // The blocker's centre lies half of that below the screen's top.
    EXPECT_EQ(top->transform()->localPosition(), glm::vec3(0, 1280 - 179.75f / 2, 0));
    EXPECT_EQ(top->transform()->localScale(), glm::vec3(720, 179.75f, 1));
    // The drag area begins at 600 - 500.25 = 99.75, so the bottom blocker fills 0 to 99.75 around
    // its middle.
    EXPECT_EQ(bottom->transform()->localPosition(), glm::vec3(0, 99.75f / 2, 0));
    EXPECT_EQ(bottom->transform()->localScale(), glm::vec3(720, 99.75f, 1));
    for (engine::GameObject* blocker : {top, bottom}) {
        ASSERT_NE(blocker->GetComponent<engine::BoxCollider>(), nullptr);
        // The resizer's z depth goes into the collider's centre, while the blocker's own position
        // stays at z 0.
        EXPECT_EQ(blocker->GetComponent<engine::BoxCollider>()->center, glm::vec3(0, 0, -5));
        EXPECT_EQ(blocker->layer(), 5);
    }

    // Asked to lay out again, it does so once, with the blockers it has.
    resizer->SetHeight(300);
    resizer->rearrange = true;
    Frames(2);
    EXPECT_FALSE(resizer->rearrange);
    EXPECT_FLOAT_EQ(panel->clipRegion.w, 981);
    EXPECT_EQ(background->height, 981);
    // 981 / 2 in whole numbers, so the half is dropped.
    EXPECT_EQ(bar->transform()->localPosition().y, 490);
    EXPECT_EQ(ChildrenNamed("TopScrollBlocker"), 1);
    EXPECT_EQ(ChildrenNamed("BottomScrollBlocker"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ScrollViewResizer update (rearrange) Screen"));
}

// AddController is left out on purpose. The layout must then give a warning and leave every part
// with the values from SetUp, without counting as calculated.
TEST_F(ScrollResizerTest, WithoutTheControllersRootNothingMoves) {
    screen->SetActive(true);
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Root is not set in the UIScreenController"));
    EXPECT_FALSE(resizer->isCalculated());
    EXPECT_EQ(panel->clipRegion, glm::vec4(3, 50, 600, 400));
    EXPECT_EQ(grid->transform()->localPosition().y, 123);
    EXPECT_EQ(background->height, 100);
}

// A missing bar or grid costs one error each and does not stop the panel or the blocker from being
// laid out.
TEST_F(ScrollResizerTest, MissingPartsAreNamedAndTheRestIsLaidOut) {
    AddController();
    resizer->_scrollBar = nullptr;
    resizer->_grid = nullptr;
    resizer->_addTopCollider = true;
    screen->SetActive(true);
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScrollBar not set in ScrollViewHeightResizer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Grid not set in ScrollViewHeightResizer"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(panel->clipRegion.w, 1000.5f);
    // The bar object still exists, but the resizer no longer refers to it, so its sprite keeps the
    // height it had before.
    EXPECT_EQ(background->height, 100);
    EXPECT_EQ(ChildrenNamed("TopScrollBlocker"), 1);
    // The bottom flag was never set in this test, so only the top blocker is made.
    EXPECT_EQ(ChildrenNamed("BottomScrollBlocker"), 0);
}

TEST_F(UiHelpersTest, AScrollViewRestsOnWholeScreenPixels) {
    // 1920 pixels for 1280 units: a pixel is two thirds of a unit.
    engine::Screen::SetSize(720, 1920);
    root->manualHeight = 1280;
    engine::ui::Panel* list = AddPanel("List", 1);
    list->clipping = engine::ui::Clipping::Hard;
    auto* view = list->gameObject()->AddComponent<engine::ui::ScrollView>();
    list->gameObject()->AddComponent<ScrollPanelPixelPerfect>();
    Frame();
    // At 1.5 pixels a unit, 10.3 is 15.45 pixels and rests on 15, which is 10 units; -7.77 is
    // -11.655 and rests on -12, which is -8 units. 100 is already 150 whole pixels and should not
    // move.
    for (float y : {10.3f, -7.77f, 0.2f, 100.0f, 33.4f}) {
        SCOPED_TRACE(y);
        // MoveRelative takes a distance, so the current position is subtracted to land on y
        // whatever the previous round left.
        view->MoveRelative({0, y - list->transform()->localPosition().y, 0});
        // Taken after the move but before the frame that snaps it. The snap has to shift the
        // position and the clip offset by opposite amounts to keep this sum.
        const float window = list->transform()->localPosition().y + list->clipOffset.y;
        Frame();
        const float placed = list->transform()->localPosition().y;
        const float pixels = placed * 1.5f;
        EXPECT_NEAR(pixels, std::round(pixels), 1e-3);
        EXPECT_LE(std::abs(placed - y), 1.0f / 3 + 1e-4);  // the nearest pixel, at most half a pixel away
        EXPECT_NEAR(placed + list->clipOffset.y, window, 1e-4);  // the clip window stays on screen
    }
}

TEST_F(UiHelpersTest, ASettlingPanelRefreshesForItsFramesThenTurnsStatic) {
    for (int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        engine::ui::Panel* panel = AddPanel("Panel" + std::to_string(frames), 1);
        Solid* row = AddWidget("Row", panel->gameObject());
        Frame();
        // The count is taken after a first frame, so the rebuild that comes with creating the row
        // is left out of the difference.
        const int drawn = row->rebuilds();
        // Switched off first, so framesToWait is already set when the delayer is enabled.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->AddComponent<UIPanelStaticDelayer>()->framesToWait = frames;
        panel->gameObject()->SetActive(true);
        // The first refresh comes with the enable, the others one a frame; static mode follows them.
        for (int frame = 1; frame <= frames; ++frame) {
            EXPECT_FALSE(panel->widgetsAreStatic) << "before frame " << frame;
            Frame();
        }
        EXPECT_TRUE(panel->widgetsAreStatic);
        Frame();
        // The enable's refresh is drawn with the first frame's.
        EXPECT_EQ(row->rebuilds() - drawn, frames == 0 ? 0 : std::max(frames - 1, 1));
        world.Destroy(panel->gameObject());
        Frame();
    }
}

TEST_F(UiHelpersTest, ASettlingPanelSettlesAgainOnEnableOnlyWhenAsked) {
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        engine::ui::Panel* panel = AddPanel(again ? "Again" : "Once", 1);
        panel->gameObject()->SetActive(false);
        auto* delayer = panel->gameObject()->AddComponent<UIPanelStaticDelayer>();
        delayer->refreshOnEnable = again;
        panel->gameObject()->SetActive(true);
        Frames(3);
        ASSERT_TRUE(panel->widgetsAreStatic);
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
        // Checked with no frame in between: with refreshOnEnable the enable itself must take the
        // panel out of static mode, and without it the panel stays static.
        EXPECT_EQ(panel->widgetsAreStatic, !again);
        Frames(3);
        EXPECT_TRUE(panel->widgetsAreStatic);
    }

    auto* negative = AddPanel("Negative", 1)->gameObject();
    negative->SetActive(false);
    negative->AddComponent<UIPanelStaticDelayer>()->framesToWait = -1;
    negative->SetActive(true);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "UIPanelStaticDelayer.framesToWait can not be less than 0"));
    // This object has no panel beside the delayer, and the warning is expected without running a
    // frame.
    AddObject("NoPanel")->AddComponent<UIPanelStaticDelayer>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UIPanelStaticDelayer is not set on a panel"));
}

TEST_F(UiHelpersTest, APixelFixedPanelKeepsWholeUnits) {
    engine::ui::Panel* panel = AddPanel("Header", 1);
    panel->transform()->SetLocalPosition({10.5f, 11.5f, 3.25f});
    panel->clipRegion = {0.5f, -1.5f, 300.4f, 200.6f};
    // The fixer sits on an object of its own and reaches the panel only through this field.
    AddObject("Fixer")->AddComponent<PanelPixelFix>()->panel = panel;
    Frame();
    EXPECT_EQ(panel->transform()->localPosition(), glm::vec3(10, 12, 3.25f));  // halves to the even one
    // -1.5 is a half and goes to the even -2, while 300.4 and 200.6 go to their nearest whole
    // numbers. The position's z of 3.25 above is left alone.
    EXPECT_EQ(panel->clipRegion, glm::vec4(0, -2, 300, 201));
}

}  // namespace
}  // namespace UiHelpersTesting
