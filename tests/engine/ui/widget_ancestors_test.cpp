// Drawn widgets, panels, side anchors and UI cameras remember the panel and root above them, and widgets
// where they were drawn from, between frames; each must follow at once when the hierarchy, a panel or root,
// or a transform above changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/side_anchor.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

class WidgetAncestorsTest : public testing::UiTest {};

// The chain is outer, inner, holder, widget, and the steps build on each other. The nearest
// enabled panel counts, including one on the widget's own object, and a widget with none above it
// reports null.
TEST_F(WidgetAncestorsTest, ThePanelAboveFollowsEveryChange) {
    Panel* outer = AddPanel("Outer", 1);
    Panel* inner = AddPanel("Inner", 2, outer->gameObject());
    GameObject* holder = world.CreateGameObject("Holder", inner->transform());
    testing::Solid* widget = AddWidget("Widget", holder);
    // Filled in by the step that adds the panel and not read again after the step that destroys
    // it.
    Panel* own = nullptr;
    struct Step {
        const char* name;
        std::function<void()> act;
        // A function and not a stored pointer, because own is still null when the table is built
        // and only gets its value while the steps run.
        std::function<Panel*()> expected;
    };
    const Step steps[] = {
        {"drawn under the inner panel", [] {}, [&] { return inner; }},
        {"the inner panel switched off", [&] { inner->SetEnabled(false); }, [&] { return outer; }},
        {"switched on again", [&] { inner->SetEnabled(true); }, [&] { return inner; }},
        {"its holder moved under the outer panel",
         [&] { holder->transform()->SetParent(outer->transform()); }, [&] { return outer; }},
        {"a panel added on its own object", [&] { own = widget->gameObject()->AddComponent<Panel>(); },
         [&] { return own; }},
        {"that panel destroyed, before the frame ends", [&] { world.Destroy(own); }, [&] { return outer; }},
        {"its holder moved out of every panel",
         [&] { holder->transform()->SetParent(rootObject->transform()); },
         [] { return static_cast<Panel*>(nullptr); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Asked before the frame, so a remembered panel has to be dropped by the change itself and
        // not by the next draw. The same question after Frame checks that drawing does not bring
        // the old answer back.
        EXPECT_EQ(widget->panel(), step.expected());
        Frame();
        EXPECT_EQ(widget->panel(), step.expected());
    }
}

TEST_F(WidgetAncestorsTest, ALabelTakesThePixelSizeOfTheRootAboveIt) {
    // The fixture's root spans 1920 pixels with 960 units: two pixels a unit.
    GameObject* otherRootObject = world.CreateGameObject("Other Root");
    auto* otherRoot = otherRootObject->AddComponent<UiRoot>();
    // 1920 units on 1920 pixels make one pixel a unit, so the same font size of 24 is drawn at 24
    // pixels here and at 48 under the fixture's root.
    otherRoot->manualHeight = 1920;
    Label* label = AddWidget<Label>("Label");
    label->text = "42";
    label->fontSize = 24;
    Frame();
    EXPECT_EQ(label->drawnPixelSize(), 48);
    label->transform()->SetParent(otherRootObject->transform(), false);
    // No frame lies between the move and this check, so the label has to find its new root on
    // demand.
    EXPECT_EQ(label->drawnPixelSize(), 24);
    Frame();
    // A root added between the label and the one above it takes over.
    GameObject* nested = world.CreateGameObject("Nested", otherRootObject->transform());
    label->transform()->SetParent(nested->transform(), false);
    // Drawing here lets the label remember the outer root before a nearer one appears, which is
    // the case the next lines test.
    Frame();
    // 480 units on 1920 pixels give four pixels a unit: 24 times 4 is 96.
    nested->AddComponent<UiRoot>()->manualHeight = 480;
    Frame();
    EXPECT_EQ(label->drawnPixelSize(), 96);
    world.Destroy(nested->GetComponent<UiRoot>());
    // With the nearer root gone the one above it counts again, at one pixel a unit, and once more
    // before any frame is drawn.
    EXPECT_EQ(label->drawnPixelSize(), 24);
}

TEST_F(WidgetAncestorsTest, ASideAnchorTakesItsSideFromTheRootAboveIt) {
    // The fixture's root is 960 units high on 1920 pixels; the other one 1920.
    GameObject* otherRootObject = world.CreateGameObject("Other Root");
    otherRootObject->AddComponent<UiRoot>()->manualHeight = 1920;
    GameObject* corner = world.CreateGameObject("TopLeft", rootObject->transform());
    auto* anchor = corner->AddComponent<SideAnchor>();
    anchor->side = Pivot::TopLeft;
    Frame();
    // The top side lies half the root's height above its centre: 960 / 2 is 480, and under the
    // other root 1920 / 2 is 960.
    EXPECT_NEAR(corner->transform()->localPosition().y, 480, 1e-3);
    corner->transform()->SetParent(otherRootObject->transform(), false);
    Frame();
    EXPECT_NEAR(corner->transform()->localPosition().y, 960, 1e-3);
    // The root is destroyed while the anchor is still below it and has used it in the last frame,
    // so the anchor must not go on with the root it remembered.
    world.Destroy(otherRootObject->GetComponent<UiRoot>());
    corner->transform()->SetParent(rootObject->transform(), false);
    Frame();
    EXPECT_NEAR(corner->transform()->localPosition().y, 480, 1e-3);
}

// A panel's final alpha is its own times that of each enabled panel above it. With all three that
// is 0.75 * 0.25 * 0.5, or 0.09375, and switching the middle one off leaves 0.375.
TEST_F(WidgetAncestorsTest, APanelsAlphaFollowsThePanelsAboveIt) {
    Panel* outer = AddPanel("Outer", 0);
    outer->alpha = 0.5f;
    Panel* middle = AddPanel("Middle", 1, outer->gameObject());
    middle->alpha = 0.25f;
    GameObject* holder = world.CreateGameObject("Holder", middle->transform());
    Panel* inner = AddPanel("Inner", 2, holder);
    inner->alpha = 0.75f;
    testing::Solid* widget = AddWidget("Widget", inner->gameObject());
    // Set by the step that adds a panel on the holder, and used only by the step after it, which
    // destroys that panel.
    Panel* added = nullptr;
    struct Step {
        const char* name;
        std::function<void()> act;
        float alpha;
    };
    // The steps accumulate. Once the holder has moved under outer, middle no longer counts, and
    // destroying outer removes only the panel component: its object and the widget below stay, so
    // inner's own 0.75 is left.
    const Step steps[] = {
        {"under both", [] {}, 0.75f * 0.25f * 0.5f},
        {"the middle one switched off", [&] { middle->SetEnabled(false); }, 0.75f * 0.5f},
        {"on again", [&] { middle->SetEnabled(true); }, 0.75f * 0.25f * 0.5f},
        {"a panel added on its holder", [&] { (added = holder->AddComponent<Panel>())->alpha = 0.5f; },
         0.75f * 0.5f * 0.25f * 0.5f},
        {"that panel destroyed", [&] { world.Destroy(added); }, 0.75f * 0.25f * 0.5f},
        {"its holder moved under the outer one", [&] { holder->transform()->SetParent(outer->transform()); },
         0.75f * 0.5f},
        {"the outer one destroyed", [&] { world.Destroy(outer); }, 0.75f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Read before the frame, so the product has to be right at once and not only after
        // drawing.
        EXPECT_FLOAT_EQ(inner->finalAlpha(), step.alpha);
        Frame();
        // Stops the test if nothing was drawn, since the next line indexes the first quad.
        ASSERT_EQ(DrawnQuads().size(), 1u);
        EXPECT_FLOAT_EQ(DrawnQuads()[0].color.a, step.alpha);
        EXPECT_FLOAT_EQ(widget->finalAlpha(), step.alpha);
    }
}

TEST_F(WidgetAncestorsTest, AUiCameraFollowsTheRootAboveItAndTheCameraOnItsObject) {
    // Sized to the root above: 960 units high, then 1920 under the other root.
    GameObject* otherRootObject = world.CreateGameObject("Other Root");
    otherRootObject->AddComponent<UiRoot>()->manualHeight = 1920;
    // Gives the cameras something to draw, so that the quad counts further down can tell a working
    // camera from a missing one.
    AddWidget("W");
    Frame();
    // The orthographic size is half the height a camera shows, hence 480 for a root of 960 units
    // and 960 for one of 1920.
    EXPECT_NEAR(camera->orthographicSize(), 480, 1e-3);
    camera->transform()->SetParent(otherRootObject->transform(), false);
    Frame();
    EXPECT_NEAR(camera->orthographicSize(), 960, 1e-3);
    camera->transform()->SetParent(rootObject->transform(), false);
    Frame();
    EXPECT_NEAR(camera->orthographicSize(), 480, 1e-3);
    // A camera put in place of the destroyed one is made a UI camera and draws the widget.
    GameObject* cameraObject = camera->gameObject();
    world.Destroy(camera);
    EXPECT_EQ(uiCamera->camera(), nullptr);
    Frame();
    EXPECT_TRUE(DrawnQuads().empty());
    Camera* replacement = cameraObject->AddComponent<Camera>();
    // The new camera is found before any frame, but it is only set up as orthographic and sized by
    // the frame that follows.
    EXPECT_EQ(uiCamera->camera(), replacement);
    Frame();
    EXPECT_TRUE(replacement->orthographic());
    EXPECT_NEAR(replacement->orthographicSize(), 480, 1e-3);
    EXPECT_EQ(DrawnQuads().size(), 1u);
}

TEST_F(WidgetAncestorsTest, AWidgetIsDrawnWhereItsParentsMoveIt) {
    GameObject* group = world.CreateGameObject("Group", rootObject->transform());
    GameObject* holder = world.CreateGameObject("Holder", group->transform());
    testing::Solid* widget = AddWidget("Widget", holder);
    widget->width = 10;
    widget->height = 10;
    Frame();
    // Only differences from this value are checked, so it does not matter which corner it is. The
    // at call throws if no quad was drawn, where an index would read past the end.
    const float centre = DrawnQuads().at(0).corners[0].x;
    struct Step {
        const char* name;
        std::function<void()> act;
        float shift;  // screen pixels from where it was first drawn
    };
    // The root has two pixels a unit, so 50 units shift the widget by 100 pixels and 10 more on
    // the group make 120. SetParent with false keeps the local position: under the root the shift
    // falls to 0, and back under the holder it is 100 again, as the group has returned to 0 by
    // then.
    const Step steps[] = {
        {"the holder moved",
         [&] {
             holder->transform()->SetLocalPosition({50, 0, 0});
         },
         100},
        {"the group above it moved",
         [&] {
             group->transform()->SetLocalPosition({10, 0, 0});
         },
         120},
        {"the widget moved under the root",
         [&] { widget->transform()->SetParent(rootObject->transform(), false); }, 0},
        {"the group moved back",
         [&] {
             // The widget is not below the group at this point, so the move must leave it where it
             // is.
             group->transform()->SetLocalPosition({0, 0, 0});
         },
         0},
        {"the widget moved under the holder",
         [&] { widget->transform()->SetParent(holder->transform(), false); }, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        Frame();
        EXPECT_NEAR(DrawnQuads().at(0).corners[0].x - centre, step.shift, 1e-3f);
    }
}

}  // namespace
}  // namespace engine::ui
