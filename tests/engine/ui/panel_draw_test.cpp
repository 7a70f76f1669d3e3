// Panels: drawing order, alpha, clipping and batching of what the UI cameras draw.
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using PanelDrawTest = testing::UiTest;
using testing::Solid;

TEST_F(PanelDrawTest, PanelDepthOrdersBeforeWidgetDepth) {
    Panel* low = AddPanel("Low", 1);
    Panel* high = AddPanel("High", 2);
    Solid* top = AddWidget("OnHigh", high->gameObject());
    top->depth = -5;
    top->color = Color::red;
    Solid* under = AddWidget("OnLow", low->gameObject());
    under->depth = 50;
    under->color = Color::blue;
    Solid* loose = AddWidget("NoPanel");  // no panel: depth 0, drawn first
    loose->color = Color::green;
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 3u);
    EXPECT_EQ(DrawnQuads()[0].color, Color::green);
    EXPECT_EQ(DrawnQuads()[1].color, Color::blue);
    EXPECT_EQ(DrawnQuads()[2].color, Color::red);
    // Raising a panel's subtree, inactive panels too, keeps their spacing.
    Panel* inner = AddPanel("Inner", 3, low->gameObject());
    inner->gameObject()->SetActive(false);
    low->SetDepthOfSubtree(10);
    EXPECT_EQ(low->depth, 10);
    EXPECT_EQ(inner->depth, 12);
    Frame();
    EXPECT_EQ(DrawnQuads()[2].color, Color::blue);
}

TEST_F(PanelDrawTest, PanelsOfOneDepthDrawInTheOrderTheyWereMade) {
    // Made in an order unlike the one their memory might give.
    std::vector<Panel*> panels;
    for (int i = 0; i < 12; ++i) {
        Panel* p = AddPanel("P" + std::to_string(i), 4);
        Solid* w = AddWidget("W", p->gameObject());
        w->color = Color(static_cast<float>(i) / 16.0f, 0, 0, 1);
        w->depth = 11 - i;
        panels.push_back(p);
    }
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(DrawnQuads()[static_cast<std::size_t>(i)].color.r, static_cast<float>(i) / 16.0f);
}

TEST_F(PanelDrawTest, AlphaMultipliesThroughNestedPanels) {
    Panel* outer = AddPanel("Outer", 0);
    outer->alpha = 0.5f;
    Panel* inner = AddPanel("Inner", 1, outer->gameObject());
    inner->alpha = 0.5f;
    Solid* w = AddWidget("W", inner->gameObject());
    w->SetAlpha(0.5f);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    EXPECT_FLOAT_EQ(DrawnQuads()[0].color.a, 0.125f);
    EXPECT_FLOAT_EQ(w->finalAlpha(), 0.125f);
}

TEST_F(PanelDrawTest, ClippedPanelsClipToTheirRegionOnScreen) {
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Hard;
    list->clipRegion = {0, 0, 200, 100};
    list->clipOffset = {0, 50};  // scrolled down by 50
    list->transform()->SetLocalPosition({10, 0, 0});
    Solid* row = AddWidget("Row", list->gameObject());
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    ASSERT_TRUE(DrawnQuads()[0].clip.has_value());
    // Two pixels a unit around (540, 960).
    EXPECT_EQ(*DrawnQuads()[0].clip, (Rect{540 + 2 * (10 - 100), 960 + 2 * 0, 400, 200}));
    EXPECT_TRUE(list->IsVisible(row->transform()->TransformPoint({0, 10, 0})));
    EXPECT_FALSE(list->IsVisible(row->transform()->TransformPoint({0, -10, 0})));
}

TEST_F(PanelDrawTest, SoftClipsFadeTowardsTheirEdge) {
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Soft;
    list->clipRegion = {0, 0, 200, 100};
    list->clipSoftness = {0, 20};  // 40 pixels on screen
    Solid* inside = AddWidget("Inside", list->gameObject());
    inside->width = 20;
    inside->height = 20;
    Solid* across = AddWidget("Across", list->gameObject());
    across->transform()->SetLocalPosition({0, 40, 0});  // 30..50: across the top band
    across->width = 20;
    across->height = 20;
    across->depth = 1;
    Frame();
    ASSERT_GE(DrawnQuads().size(), 2u);
    EXPECT_EQ(DrawnQuads()[0].color.a, 1.0f);  // whole, untouched, inside the band
    // The crossing quad comes in pieces whose alpha falls towards the edge.
    float lowest = 1, highest = 0;
    for (std::size_t i = 1; i < DrawnQuads().size(); ++i) {
        lowest = std::min(lowest, DrawnQuads()[i].color.a);
        highest = std::max(highest, DrawnQuads()[i].color.a);
        EXPECT_EQ(*DrawnQuads()[i].clip, *DrawnQuads()[0].clip);
    }
    EXPECT_GT(DrawnQuads().size(), 2u);
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);  // the lowest piece sits an eighth of the band above its inner edge
}

TEST_F(PanelDrawTest, CameraRectClipsAndCullingMaskSelects) {
    camera->SetRect({0, 0.5f, 1, 0.5f});
    AddWidget("Seen");
    Solid* other = AddWidget("OtherLayer");
    other->gameObject()->SetLayer(5);
    camera->SetCullingMask(1 << 0);
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    EXPECT_EQ(*DrawnQuads()[0].clip, (Rect{0, 960, 1080, 960}));
}

TEST_F(PanelDrawTest, DrawCallsCountTextureAndClipChangesInDrawingOrder) {
    auto texA = std::make_shared<Texture2D>(2, 2);
    auto texB = std::make_shared<Texture2D>(2, 2);
    class Textured : public Widget {
      public:
        std::shared_ptr<const Texture> texture;

      protected:
        void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, texture); }
    };
    Panel* panel = AddPanel("P", 0);
    Panel* clipped = AddPanel("Clipped", 1);
    clipped->clipping = Clipping::Hard;
    const std::shared_ptr<const Texture> order[] = {texA, texA, texB, texA};
    for (int i = 0; i < 4; ++i) {
        auto* w = AddWidget<Textured>("W" + std::to_string(i), panel->gameObject());
        w->texture = order[i];
        w->depth = i;
    }
    AddWidget<Textured>("InClip", clipped->gameObject())->texture = texA;
    Frame();
    EXPECT_EQ(system().lastStats().quads, 5);
    EXPECT_EQ(system().lastStats().drawCalls, 4);  // A A | B | A | A clipped
}

}  // namespace
}  // namespace engine::ui
