// Panels: drawing order, alpha, clipping and batching of what the UI cameras draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/texture.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using PanelDrawTest = testing::UiTest;
using testing::Solid;

// Builds small trees of panels and widgets with the fixture's AddPanel and AddWidget, runs
// Frame(), and checks what the UI cameras drew. DrawnQuads() holds the latest frame's quads in
// drawing order with their colour, clip, softness, queue, camera and screen corners, while
// system().lastStats() holds the quad and draw call counts. Many tests give widgets distinct
// colours, so a place in that list tells which widget was drawn there. Changes to depths, parents,
// layers or panels reach the drawn output in the next Frame(), so checks on it have to come after
// one.
TEST_F(PanelDrawTest, PanelDepthOrdersBeforeWidgetDepth) {
    Panel* low = AddPanel("Low", 1);
    Panel* high = AddPanel("High", 2);
    Solid* top = AddWidget("OnHigh", high->gameObject());
    // The widget depths run against the panel depths: sorted by widget depth alone, red at -5
    // would come first, then green at 0 and blue at 50. Red has to come last because its panel is
    // the higher one.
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
    // The whole subtree moves by one offset: Low goes from 1 to 10, so Inner goes from 3 to 3 + 9
    // = 12. Low now lies above High at 2, which moves blue from index 1 to index 2.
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
        // Sixteenths are exact in a float, so the red channel can serve as the panel's serial
        // number.
        w->color = Color(static_cast<float>(i) / 16.0f, 0, 0, 1);
        // Widget depths fall from 11 to 0 as the panels are added. If panels of equal depth pooled
        // their widgets and sorted them together, the order would come out reversed.
        w->depth = 11 - i;
        panels.push_back(p);
    }
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(DrawnQuads()[static_cast<std::size_t>(i)].color.r, static_cast<float>(i) / 16.0f);
}

// Each frame draws in the order of that frame's depths, panels and widgets, however little changed.
TEST_F(PanelDrawTest, DrawingOrderFollowsChangesBetweenFrames) {
    Panel* a = AddPanel("A", 1);
    Panel* b = AddPanel("B", 1);
    Solid* red = AddWidget("Red", a->gameObject());
    red->color = Color::red;
    Solid* green = AddWidget("Green", a->gameObject());
    green->color = Color::green;
    green->depth = 1;
    Solid* blue = AddWidget("Blue", b->gameObject());
    blue->color = Color::blue;
    auto order = [this] {
        std::string letters;
        // One letter a quad turns the drawing order into a string; '?' marks a colour that none of
        // the three widgets has.
        for (const testing::DrawnQuad& q : DrawnQuads())
            letters += q.color == Color::red     ? 'R'
                       : q.color == Color::green ? 'G'
                       : q.color == Color::blue  ? 'B'
                                                 : '?';
        return letters;
    };
    Frame();
    EXPECT_EQ(order(), "RGB");
    // Nothing changed since the last frame, so this one has to repeat its order.
    Frame();
    EXPECT_EQ(order(), "RGB");
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* drawn;
    };
    // Set by one step and read by a later one, so it lives outside the lambdas, which capture it
    // by reference.
    GameObject* c = nullptr;
    // The steps build on one another, so none can be moved or dropped without working out the
    // later strings again. In the first, red at 2 passes green at 1 inside A while B still
    // follows, which gives GRB.
    const std::vector<Step> steps = {
        {"a widget's depth", [&] { red->depth = 2; }, "GRB"},
        {"a panel's depth", [&] { a->depth = 3; }, "BGR"},
        {"back to the same depth: made first, drawn first", [&] { a->depth = 1; }, "GRB"},
        {"a widget moved to another panel", [&] { green->transform()->SetParent(b->transform()); }, "RBG"},
        {"a widget switched off", [&] { blue->set_enabled(false); }, "RG"},
        {"and on again", [&] { blue->set_enabled(true); }, "RBG"},
        {"its panel replaced by a newer one",
         [&] {
             // Only the component is destroyed: its GameObject stays red's parent and takes a new
             // Panel. The pointer is assigned again because the next step uses it. At the same
             // depth 1 the new panel counts as made after B, so blue and green now come before
             // red.
             world.DestroyImmediate(a);
             a = red->gameObject()->transform()->parent()->gameObject()->AddComponent<Panel>();
             a->depth = 1;
         },
         "BGR"},
        {"a panel in between made later",
         [&] {
             // C shares depth 1 with the other two and is the newest, so red stays last and the
             // string does not change. The next step lowers C to 0, which brings red to the front.
             c = AddPanel("C", 1, a->gameObject())->gameObject();
             red->transform()->SetParent(c->transform());
         },
         "BGR"},
        {"its depth below the others", [&] { c->GetComponent<Panel>()->depth = 0; }, "RBG"},
        {"a widget's layer",
         [&] {
             // The mask clears bit 5 alone, so red drops out once it is on layer 5 and the other
             // two stay.
             camera->SetCullingMask(~(1 << 5));
             red->gameObject()->SetLayer(5);
         },
         "BG"},
    };
    for (const Step& step : steps) {
        step.apply();
        Frame();
        EXPECT_EQ(order(), step.drawn) << step.change;
    }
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
    // Both panels and the widget count once each: 0.5 * 0.5 * 0.5 = 0.125, which a float holds
    // exactly.
    EXPECT_FLOAT_EQ(DrawnQuads()[0].color.a, 0.125f);
    EXPECT_FLOAT_EQ(w->finalAlpha(), 0.125f);
}

TEST_F(PanelDrawTest, ClippedPanelsClipToTheirRegionOnScreen) {
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Hard;
    // The first two numbers are the region's centre, the last two its size. With the offset and
    // the panel's position added, the window spans x from 10 - 100 = -90 to 110 and y from 50 - 50
    // = 0 to 100.
    list->clipRegion = {0, 0, 200, 100};
    list->clipOffset = {0, 50};  // scrolled down by 50
    list->transform()->SetLocalPosition({10, 0, 0});
    Solid* row = AddWidget("Row", list->gameObject());
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 1u);
    ASSERT_TRUE(DrawnQuads()[0].clip.has_value());
    // Two pixels a unit around (540, 960).
    EXPECT_EQ(*DrawnQuads()[0].clip, (Rect{540 + 2 * (10 - 100), 960 + 2 * 0, 400, 200}));
    // The row's origin lies on the window's lower edge, so 10 units above it is inside and 10
    // units below it is outside.
    EXPECT_TRUE(list->IsVisible(row->transform()->TransformPoint({0, 10, 0})));
    EXPECT_FALSE(list->IsVisible(row->transform()->TransformPoint({0, -10, 0})));
}

TEST_F(PanelDrawTest, SoftClipsCarryTheirSoftnessInScreenPixels) {
    Panel* list = AddPanel("List", 1);
    list->clipping = Clipping::Soft;
    list->clipRegion = {0, 0, 200, 100};
    // Softness is given in units for each axis: 0 keeps the left and right edges sharp, and 20
    // makes the top band reach from 50 down to 30, just where the widget lies.
    list->clipSoftness = {0, 20};
    Solid* across = AddWidget("Across", list->gameObject());
    across->transform()->SetLocalPosition({0, 40, 0});  // 30..50: across the top band
    across->width = 20;
    across->height = 20;
    Panel* hard = AddPanel("Hard", 2);
    hard->clipping = Clipping::Hard;
    AddWidget("InHard", hard->gameObject());
    Frame();
    // The back-end fades the quad as it is (whole, not in pieces), 40 pixels deep at two pixels a unit.
    ASSERT_EQ(DrawnQuads().size(), 2u);
    EXPECT_EQ(DrawnQuads()[0].softness.x, 0.0f);
    EXPECT_NEAR(DrawnQuads()[0].softness.y, 40, 1e-3);
    EXPECT_EQ(DrawnQuads()[0].color.a, 1.0f);
    // The hard panel is drawn after the soft one, so this also shows that no softness carries over
    // from one panel to the next.
    EXPECT_EQ(DrawnQuads()[1].softness, glm::vec2(0, 0));
}

TEST_F(PanelDrawTest, CameraRectClipsAndCullingMaskSelects) {
    // The rectangle is in fractions of the 1080 by 1920 screen, so 0.5 becomes 960 for both the
    // lower edge and the height. No panel is involved, so the quad's clip comes from the camera
    // alone.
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
        // One quad covers the whole rectangle, so each of these widgets adds exactly one to the
        // quad count.
        void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, texture); }
    };
    Panel* panel = AddPanel("P", 0);
    Panel* clipped = AddPanel("Clipped", 1);
    clipped->clipping = Clipping::Hard;
    // The first two share a draw call. The last texA cannot join them, because texB is drawn in
    // between and merging across it would change what covers what.
    const std::shared_ptr<const Texture> order[] = {texA, texA, texB, texA};
    for (int i = 0; i < 4; ++i) {
        auto* w = AddWidget<Textured>("W" + std::to_string(i), panel->gameObject());
        w->texture = order[i];
        w->depth = i;
    }
    // This widget uses the same texture as W3 just before it, so only the panel's clip can make it
    // start a new draw call.
    AddWidget<Textured>("InClip", clipped->gameObject())->texture = texA;
    Frame();
    EXPECT_EQ(system().lastStats().quads, 5);
    EXPECT_EQ(system().lastStats().drawCalls, 4);  // A A | B | A | A clipped
}

// Draws one quad with the texture a test assigns before its first Frame(). It stands at namespace
// scope because the next two tests both use it.
class TexturedSolid : public Widget {
  public:
    std::shared_ptr<const Texture> texture;

  protected:
    void Fill(Geometry& out) override { out.AddRect(LocalRect(), {0, 0, 1, 1}, texture); }
};

TEST_F(PanelDrawTest, DrawCallsTakeRenderQueuesFrom3000UpAndWidgetsKnowTheirs) {
    auto texA = std::make_shared<Texture2D>(2, 2);
    auto texB = std::make_shared<Texture2D>(2, 2);
    Panel* panel = AddPanel("P", 0);
    const std::shared_ptr<const Texture> order[] = {texA, texA, texB, texA};
    std::vector<TexturedSolid*> widgets;
    for (int i = 0; i < 4; ++i) {
        auto* w = AddWidget<TexturedSolid>("W" + std::to_string(i), panel->gameObject());
        w->texture = order[i];
        w->depth = i;
        widgets.push_back(w);
    }
    auto* hidden = AddWidget<TexturedSolid>("Hidden", panel->gameObject());
    hidden->gameObject()->SetLayer(5);
    camera->SetCullingMask(1 << 0);
    Frame();
    // Queues count draw calls, not widgets: W0 and W1 share 3000, the change to texB opens 3001,
    // and going back to texA opens 3002.
    const std::optional<int> expected[] = {3000, 3000, 3001, 3002};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(widgets[i]->drawCallQueue(), expected[i]) << i;
    // The camera's mask leaves out layer 5, so this widget is in no draw call and has no queue,
    // rather than some default number.
    EXPECT_EQ(hidden->drawCallQueue(), std::nullopt);
    // Switched off, a widget has no draw call any more.
    widgets[2]->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(widgets[2]->drawCallQueue(), std::nullopt);
    EXPECT_EQ(widgets[3]->drawCallQueue(), 3000);  // A A A now make one draw call
}

TEST_F(PanelDrawTest, BlendedRenderersOfTheCameraDrawAmongItsDrawCallsByQueue) {
    auto texA = std::make_shared<Texture2D>(2, 2);
    auto texB = std::make_shared<Texture2D>(2, 2);
    Panel* panel = AddPanel("P", 0);
    for (int i = 0; i < 3; ++i) {
        auto* w = AddWidget<TexturedSolid>("W" + std::to_string(i), panel->gameObject());
        // The textures alternate A, B, A, so no neighbours merge and the widgets take queues 3000,
        // 3001 and 3002. The cases below count on exactly these three.
        w->texture = i % 2 ? texB : texA;
        w->depth = i;
    }
    struct Case {
        int queue;
        std::vector<int> order;  // queues as drawn; the renderer's is the one not a UI draw call
        std::size_t rendererAt;
    };
    // Each case slots the box's queue into the widgets' three. At 3001 it ties with the second
    // widget and follows it, so it lands at index 2; at 2998 it comes before them all, at index 0.
    const Case cases[] = {
        {3002, {3000, 3001, 3002, 3002}, 3},  // a tie draws the widget first
        {3001 + 2, {3000, 3001, 3002, 3003}, 3},
        {3000 - 2, {2998, 3000, 3001, 3002}, 0},
        {3001, {3000, 3001, 3001, 3002}, 2},
    };
    GameObject* box = CreatePrimitive(world, PrimitiveType::Cube, "Box");
    box->transform()->SetParent(rootObject->transform(), false);
    box->transform()->SetLocalScale({50, 50, 50});
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, "Glass");
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        // The box holds this same Material object, so the new queue reaches its renderer without
        // assigning the material again.
        glass->SetRenderQueue(c.queue);
        Frame();
        // The cast is unchecked, so this test depends on the fixture's world rendering through a
        // NullRenderBackend.
        const auto& backend =
            static_cast<const NullRenderBackend&>(world.GetSystem<RenderSystem>().backend());
        std::vector<int> queues;
        // No valid index is as high as 99, so a frame that leaves the box out fails the rendererAt
        // check.
        std::size_t rendererAt = 99;
        for (const auto& step : backend.lastFrame().blendedOrder) {
            // Taken before the push, the size is the index this step is about to get.
            if (!step.ui) rendererAt = queues.size();
            queues.push_back(step.queue);
        }
        EXPECT_EQ(queues, c.order);
        EXPECT_EQ(rendererAt, c.rendererAt);
    }
}

TEST_F(PanelDrawTest, UiCamerasDrawInCameraDepthOrderEachWithItsOwnDrawCalls) {
    // A second UI camera, made later but drawn first, sees only layer 8.
    GameObject* lowObject = world.CreateGameObject("Low Camera", rootObject->transform());
    lowObject->transform()->SetLocalPosition({0, 0, -100});
    Camera* low = lowObject->AddComponent<Camera>();
    lowObject->AddComponent<UiCamera>();
    // The two masks share no layer, so each widget is seen by one camera only and two quads come
    // out in all. With a shared layer a widget could be drawn twice.
    low->SetCullingMask(1 << 8);
    low->SetDepth(-5);
    camera->SetCullingMask(1 << 0);
    camera->SetDepth(3);
    Solid* upper = AddWidget("Upper");
    upper->color = Color::red;
    Solid* lower = AddWidget("Lower");
    lower->gameObject()->SetLayer(8);
    lower->color = Color::blue;
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 2u);
    EXPECT_EQ(DrawnQuads()[0].camera, "Low Camera");
    EXPECT_EQ(DrawnQuads()[0].color, Color::blue);
    EXPECT_EQ(DrawnQuads()[1].camera, "Camera");
    EXPECT_EQ(DrawnQuads()[1].color, Color::red);
    // Both count their queues from the start.
    EXPECT_EQ(DrawnQuads()[0].queue, 3000);
    EXPECT_EQ(DrawnQuads()[1].queue, 3000);
    // The count adds up both cameras, one draw call each, even though their queue numbers are the
    // same.
    EXPECT_EQ(system().lastStats().drawCalls, 2);
}

TEST_F(PanelDrawTest, StaticWidgetsStayWhereTheyWereUntilThePanelIsRefreshed) {
    Panel* still = AddPanel("Still", 0);
    still->widgetsAreStatic = true;
    Panel* moving = AddPanel("Moving", 1);
    Solid* a = AddWidget("A", still->gameObject());
    Solid* b = AddWidget("B", moving->gameObject());
    Frame();
    ASSERT_EQ(DrawnQuads().size(), 2u);
    // Left edges in screen pixels before anything moves; the later checks measure against them.
    const float aLeft = DrawnQuads()[0].corners[0].x, bLeft = DrawnQuads()[1].corners[0].x;
    a->transform()->SetLocalPosition({30, 0, 0});
    b->transform()->SetLocalPosition({30, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(DrawnQuads()[0].corners[0].x, aLeft);
    EXPECT_FLOAT_EQ(DrawnQuads()[1].corners[0].x, bLeft + 60);  // two pixels a unit
    // A colour change still shows: only where the widgets are is kept.
    a->color = Color::red;
    Frame();
    EXPECT_EQ(DrawnQuads()[0].color, Color::red);
    EXPECT_FLOAT_EQ(DrawnQuads()[0].corners[0].x, aLeft);
    // Read after the colour change has been drawn, so only the Refresh() and the frame after it
    // can raise the count.
    const int rebuiltBefore = a->rebuilds();
    still->Refresh();
    Frame();
    EXPECT_FLOAT_EQ(DrawnQuads()[0].corners[0].x, aLeft + 60);
    EXPECT_EQ(a->rebuilds(), rebuiltBefore + 1);
    // Switching static mode off follows moves again at once.
    still->widgetsAreStatic = false;
    // The last frame drew A at aLeft + 60, so a position still held from then would miss the check
    // by 60 pixels.
    a->transform()->SetLocalPosition({0, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(DrawnQuads()[0].corners[0].x, aLeft);
}

}  // namespace
}  // namespace engine::ui
