// Root fitting, widget rectangles on screen, edge anchors and side anchors.
#include <gtest/gtest.h>

#include "engine/ui/side_anchor.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using LayoutTest = testing::UiTest;
using testing::Solid;

// The reference size is 540 by 960 units. Height keeps 960 and lets the width follow the screen,
// Width keeps 540 and lets the height follow, and Both takes whichever adjustment is larger, so
// the whole reference area stays visible.
TEST_F(LayoutTest, FitRulesGiveTheActiveSizeAndPixelAdjustment) {
    struct Case {
        int screenW, screenH;
        FitRule rule;
        float activeWidth, activeHeight, adjustment, uiWidth, uiHeight;
    };
    // For 1080 by 1500 under Both, the width asks for 540 / 1080 = 0.5 and the height for 960 /
    // 1500 = 0.64. The larger one wins, so the active size is 691.2 by 960, while the UI size
    // stays 540 by 960.
    const Case cases[] = {
        {540, 960, FitRule::Height, 540, 960, 1.0f, 540, 960},
        {1080, 1920, FitRule::Height, 540, 960, 0.5f, 540, 960},
        {1080, 2340, FitRule::Height, 1080 * 960.0f / 2340, 960, 960.0f / 2340, 1080 * 960.0f / 2340, 960},
        {540, 960, FitRule::Width, 540, 960, 1.0f, 540, 960},
        {1080, 1920, FitRule::Width, 540, 960, 0.5f, 540, 960},
        {1080, 2340, FitRule::Width, 540, 1170, 0.5f, 540, 1170},
        {1080, 2340, FitRule::Both, 540, 1170, 0.5f, 540, 960},
        {1080, 1500, FitRule::Both, 1080 * 960.0f / 1500, 960, 960.0f / 1500, 540, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " " +
                     std::string(EnumName(c.rule)));
        Screen::SetSize(c.screenW, c.screenH);
        root->fitRule = c.rule;
        Frame();
        EXPECT_NEAR(root->activeSize().x, c.activeWidth, 1e-3);
        EXPECT_NEAR(root->activeHeight(), c.activeHeight, 1e-3);
        EXPECT_NEAR(root->pixelSizeAdjustment(), c.adjustment, 1e-6);
        EXPECT_NEAR(root->UIWidth(), c.uiWidth, 1e-3);
        EXPECT_NEAR(root->UIHeight(), c.uiHeight, 1e-3);
        // The UI camera sees exactly the active height.
        EXPECT_NEAR(camera->orthographicSize(), c.activeHeight * 0.5f, 1e-3);
    }
}

TEST_F(LayoutTest, ANewReferenceHeightRefitsWithoutAResize) {
    // Fits the root at the old height first, so the second frame has to notice the changed field
    // with the screen size unchanged.
    Frame();
    root->manualHeight = 1280;
    Frame();
    EXPECT_FLOAT_EQ(root->activeHeight(), 1280);
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 1280.0f / 1920);
}

TEST_F(LayoutTest, PivotAndSizePlaceTheDrawnRectangle) {
    // 1080x1920 at 960 units high: two pixels a unit, origin at (540, 960).
    Solid* w = AddWidget("W");
    w->width = 100;
    w->height = 50;
    w->transform()->SetLocalPosition({10, 20, 0});
    struct Case {
        Pivot pivot;
        float left, bottom;  // screen pixels
    };
    // The position (10, 20) is pixel (560, 1000), and the widget is 200 by 100 pixels. The pivot
    // decides how much of that lies left of and below the point: Center gives 560 - 100 = 460 and
    // 1000 - 50 = 950.
    const Case cases[] = {
        {Pivot::BottomLeft, 560, 1000}, {Pivot::Bottom, 460, 1000}, {Pivot::BottomRight, 360, 1000},
        {Pivot::Left, 560, 950},        {Pivot::Center, 460, 950},  {Pivot::Right, 360, 950},
        {Pivot::TopLeft, 560, 900},     {Pivot::Top, 460, 900},     {Pivot::TopRight, 360, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.pivot)));
        w->pivot = c.pivot;
        Frame();
        ASSERT_EQ(DrawnQuads().size(), 1u);
        const testing::DrawnQuad& q = DrawnQuads()[0];
        EXPECT_NEAR(q.corners[0].x, c.left, 1e-3);
        EXPECT_NEAR(q.corners[0].y, c.bottom, 1e-3);
        EXPECT_NEAR(q.corners[2].x, c.left + 200, 1e-3);
        EXPECT_NEAR(q.corners[2].y, c.bottom + 100, 1e-3);
        // Reaches the same pixel by a second way, from the widget's corners through the root, so
        // drawing and layout cannot drift apart unnoticed.
        glm::vec2 screenBottomLeft = root->RootToScreen(glm::vec2(w->WorldCorners()[0]));
        EXPECT_NEAR(screenBottomLeft.x, c.left, 1e-3);
        EXPECT_NEAR(screenBottomLeft.y, c.bottom, 1e-3);
    }
}

TEST_F(LayoutTest, EdgeAnchorsFollowTheRootAfterAResize) {
    Screen::SetSize(540, 960);
    Solid* bar = AddWidget("Bar");
    bar->pivot = Pivot::BottomLeft;
    // An anchor is a target, a fraction across it and an offset in units. The root spans x from
    // -270 to 270, so the left edge is at -270 + 10 = -260, the right at 260, and the width 520.
    bar->leftAnchor = {Ref<GameObject>(rootObject), 0, 10};
    bar->rightAnchor = {Ref<GameObject>(rootObject), 1, -10};
    bar->bottomAnchor = {Ref<GameObject>(rootObject), 0, 0};
    // The top edge also uses fraction 0, so it is measured from the root's bottom and the bar
    // stays 100 high on any screen.
    bar->topAnchor = {Ref<GameObject>(rootObject), 0, 100};
    Solid* badge = AddWidget("Badge");  // only its right edge: keeps its size
    badge->width = 40;
    badge->rightAnchor = {Ref<GameObject>(bar->gameObject()), 1, 0};
    Frame();
    EXPECT_EQ(bar->width, 520);
    EXPECT_EQ(bar->height, 100);
    EXPECT_NEAR(bar->transform()->localPosition().x, -260, 1e-3);
    EXPECT_NEAR(bar->transform()->localPosition().y, -480, 1e-3);
    EXPECT_EQ(badge->width, 40);
    // The badge hangs on the bar, not on the root, so its place is right only if the bar was laid
    // out first. Its right edge is at 260 and its pivot in the middle, 20 further left.
    EXPECT_NEAR(badge->transform()->localPosition().x, 260 - 20, 1e-3);

    Screen::SetSize(1080, 2340);  // 443.08 units wide
    Frame();
    float half = 1080 * 960.0f / 2340 / 2;
    // Widths are whole units: 443.08 - 20 = 423.08 becomes 423. The badge below follows this
    // rounded width, not the exact one.
    EXPECT_EQ(bar->width, static_cast<int>(std::lround(2 * half - 20)));
    EXPECT_NEAR(bar->transform()->localPosition().x, -half + 10, 1e-3);
    EXPECT_NEAR(bar->transform()->localPosition().y, -480, 1e-3);
    EXPECT_NEAR(badge->transform()->localPosition().x, -half + 10 + bar->width - 20, 1e-3);
}

TEST_F(LayoutTest, SideAnchorPixelOffsetIsInScreenPixelsAndKeepsDepth) {
    // The top corners sit under a banner of 100 screen pixels: 50 units at two pixels a unit.
    GameObject* go = world.CreateGameObject("TopLeft", rootObject->transform());
    go->transform()->SetLocalPosition({0, 0, -3});
    SideAnchor* anchor = go->AddComponent<SideAnchor>();
    anchor->side = Pivot::TopLeft;
    anchor->pixelOffset = {0, -100};
    Frame();
    EXPECT_NEAR(go->transform()->localPosition().x, -270, 1e-3);
    // The offset is scaled by the root's adjustment of 0.5, so 100 pixels down from the top at 480
    // gives 430.
    EXPECT_NEAR(go->transform()->localPosition().y, 480 - 50, 1e-3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().z, -3);

    anchor->pixelOffset = {0, 0};
    Screen::SetSize(1080, 2340);
    Frame();
    // The taller screen narrows the root to 443.08 units, which puts the left edge at -221.54. The
    // height is still 960, so the top stays at 480.
    EXPECT_NEAR(go->transform()->localPosition().x, -1080 * 960.0f / 2340 / 2, 1e-3);
    EXPECT_NEAR(go->transform()->localPosition().y, 480, 1e-3);
}

TEST_F(LayoutTest, RelativeBoundsHoldEveryWidgetBelow) {
    GameObject* content = world.CreateGameObject("Content", rootObject->transform());
    content->transform()->SetLocalPosition({100, 0, 0});
    Solid* a = AddWidget("A", content);
    a->width = 20;
    a->height = 20;
    Solid* b = AddWidget("B", content);
    b->pivot = Pivot::BottomLeft;
    b->transform()->SetLocalPosition({50, 50, 0});
    b->width = 10;
    b->height = 30;
    // The result is in the root's space, so the content's own shift of 100 counts. A covers x 90
    // to 110 and y -10 to 10, B covers x 150 to 160 and y 50 to 80, and the bounds enclose both.
    Bounds bounds = CalculateRelativeWidgetBounds(*rootObject->transform(), *content->transform());
    EXPECT_NEAR(bounds.min().x, 90, 1e-4);
    EXPECT_NEAR(bounds.min().y, -10, 1e-4);
    EXPECT_NEAR(bounds.max().x, 160, 1e-4);
    EXPECT_NEAR(bounds.max().y, 80, 1e-4);
}

}  // namespace
}  // namespace engine::ui
