// Fitting the UI to the display: the reference height, the proportion test and the clipping camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_root.h"
#include "game/ui/layout_anchors.h"
#include "game/ui/ui_camera_screen_clipping.h"
#include "game/ui/ui_height_scaler.h"
#include "game/ui/ui_layout_context.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace UiHelpersTesting {
namespace {

class ScreenFitTest : public UiHelpersTest {};

// The height is checked straight after AddComponent, before a frame is stepped, so the scaler must
// do its work while it is being added. The display size therefore has to be set first.
TEST_F(ScreenFitTest, TheHeightScalerSetsTheReferenceHeightForTheDisplay) {
    struct Case {
        int width, height;
        int expected;
    };
    // For 1440 x 3200 the width is twice 720, so the height becomes 3200 / 2 = 1600. A 540 x 1200
    // display has the same proportion and would also give 1600, but its 1200 pixels do not pass
    // 1280, so the 960 set below stays.
    const Case cases[] = {
        {1080, 1920, 1280},                      // exactly 16:9
        {720, 1280, 1280},  {1080, 2340, 1560},  // 2340 / (1080 / 720)
        {1440, 3200, 1600}, {540, 1200, 960},  // taller, but not above 1280 pixels: the designed height stays
        {1280, 720, 1280},                     // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* go = world.CreateGameObject("UI Root " + std::to_string(c.width));
        auto* root = go->AddComponent<engine::ui::UiRoot>();
        // Differs from the other expected heights, so a row expecting 960 proves that the scaler
        // left the root alone.
        root->manualHeight = 960;
        go->AddComponent<UIHeightScaler>();
        EXPECT_EQ(root->manualHeight, c.expected);
        Frame();
        EXPECT_FLOAT_EQ(root->activeHeight(), static_cast<float>(c.expected));
        world.Destroy(go);
    }
}

TEST_F(ScreenFitTest, ADisplayIsOutOfProportionOnlyWhenTallerThanSixteenByNine) {
    struct Case {
        int width, height;
        bool expected;
    };
    // The limit is strict: 1080 x 1920 is exactly 16:9 and passes as in proportion, while one more
    // pixel of height does not. A zero width must answer false although height over width would be
    // endlessly tall.
    const Case cases[] = {
        {1080, 1920, false}, {1080, 1921, true}, {540, 1200, true},
        {1280, 720, false},  {0, 0, false},  // a minimised window has no proportion
        {0, 1280, false},    {720, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOutOfProportion(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST_F(ScreenFitTest, TheClippingViewportFollowsTheDisplay) {
    // Its x and width match none of the computed results, so a row that expects them back proves
    // nothing was clipped. y and height must survive in every row.
    const engine::Rect start{0.2f, 0.1f, 0.6f, 0.8f};
    struct Case {
        int width, height;
        bool popup;
        float x, w;
    };
    // At 720 x 1280 the divisor is 720 * 480 / 1280 = 270, so a screen gets a width of 300 / 270,
    // about 1.11, and x is about -0.06: the view may be wider than the display. Taller displays
    // use fixed shares, 0.9 for a screen and 0.83 for a popup. Both kinds stay centred, as in (1 -
    // 0.83) / 2 = 0.085.
    const Case cases[] = {
        {720, 1280, false, 0.5f - 300.0f / 270 / 2, 300.0f / 270},
        {720, 1280, true, 0.5f - 265.0f / 270 / 2, 265.0f / 270},
        {1080, 1600, false, 0.5f - 300.0f / 324 / 2, 300.0f / 324},  // the whole part of 1080 * 480 / 1600
        {1080, 2340, false, 0.05f, 0.9f},
        {1080, 2340, true, 0.085f, 0.83f},
        {0, 0, false, start.x, start.width},  // no size: left as it was
        {0, 0, true, start.x, start.width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.popup ? " popup" : " screen"));
        const engine::Rect r = UICameraScreenClipping::ClippedViewport(start, c.width, c.height, c.popup);
        EXPECT_NEAR(r.x, c.x, 1e-5);
        EXPECT_NEAR(r.width, c.w, 1e-5);
        EXPECT_FLOAT_EQ(r.y, start.y);
        EXPECT_FLOAT_EQ(r.height, start.height);
    }
}

TEST_F(ScreenFitTest, TheClippingCameraNarrowsItsViewOnItsFirstFrame) {
    AddController();
    engine::Screen::SetSize(1080, 2340);
    camera->SetRect({0, 0.25f, 1, 0.5f});
    auto* clipping = camera->gameObject()->AddComponent<UICameraScreenClipping>();
    // The first frame clips as for a screen, giving the 0.9 share. The popup share of 0.83 comes
    // only with the explicit call further down.
    Frame();
    EXPECT_NEAR(camera->rect().x, 0.05f, 1e-6);
    EXPECT_NEAR(camera->rect().width, 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(camera->rect().y, 0.25f);
    EXPECT_FLOAT_EQ(camera->rect().height, 0.5f);
    clipping->CalculateClipping(true);
    EXPECT_NEAR(camera->rect().x, 0.085f, 1e-6);
    EXPECT_NEAR(camera->rect().width, 0.83f, 1e-6);
    // Checked before the second object is added, because that one is expected to log an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Without a camera it says so and does nothing.
    AddObject("NotACamera")->AddComponent<UICameraScreenClipping>();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "The UICameraScreenClipping script is not attached to a Camera"));
}

TEST_F(ScreenFitTest, PlacersReadTheControllersRoot) {
    AddController();
    // Changed after the controller is in place, so the results below show that the placers read
    // the root's present height.
    root->manualHeight = 1560;
    engine::GameObject* centred = AddObject("Centred");
    centred->transform()->SetLocalPosition({4, 9, 2});
    centred->AddComponent<CenterAnchor>()->useY = true;
    engine::GameObject* background = AddObject("Background");
    auto* widget = background->AddComponent<engine::ui::testing::Solid>();
    widget->width = 640;
    widget->height = 10;
    auto* resizer = AddObject("Resizer")->AddComponent<UIWidgetResizer>();
    resizer->_anchorBackground = widget;
    resizer->AdjustAnchorBackgroundToResolution();
    Frame();
    // Only y moves, to half the root's height: 1560 / 2 = 780. x and z keep the values set above.
    EXPECT_EQ(centred->transform()->localPosition(), glm::vec3(4, 780, 2));
    EXPECT_EQ(widget->width, 640);
    // The height follows the root, 1560 - 84 = 1476, in place of the 10 it started with, while the
    // width is not touched.
    EXPECT_EQ(widget->height, 1560 - 84);
}

}  // namespace
}  // namespace UiHelpersTesting
