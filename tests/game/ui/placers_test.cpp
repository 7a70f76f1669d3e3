// Placers and device adapters, and every helper as a template names it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/ui/center_on_child.h"
#include "game/ui/layout_anchors.h"
#include "game/ui/panel_helpers.h"
#include "game/ui/radio_points.h"
#include "game/ui/resolution_helpers.h"
#include "game/ui/scroll_view_height_resizer.h"
#include "game/ui/ui_spinner.h"
#include "game/ui/ui_text_shadow_helper.h"
#include "tests/game/ui/ui_helpers_fixture.h"

namespace UiHelpersTesting {
namespace {

using engine::ui::testing::Solid;

// The height follows from the width at a ratio of 1.775: 400 x 1.775 = 710.
TEST_F(UiHelpersTest, TheSplashSitsAtTheOriginWithTheSplashAspect) {
    engine::GameObject* go = AddObject("Splash");
    // An off-origin start, so that the reset to zero can be seen.
    go->transform()->SetLocalPosition({5, 6, 7});
    auto* image = go->AddComponent<engine::ui::Image>();
    image->width = 400;
    go->AddComponent<SplashScaler>()->_textureToScale = image;
    Frame();
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(image->height, 710);
    // Done once, until asked again.
    image->width = 401;
    // Both the width and the position are disturbed here, and the frame that follows must leave
    // the height at 710. Only repositionNow makes the scaler work again.
    go->transform()->SetLocalPosition({5, 6, 7});
    Frame();
    EXPECT_EQ(image->height, 710);
    go->GetComponent<SplashScaler>()->repositionNow = true;
    Frame();
    // Rounded to the nearest whole number; cutting off the fraction would give 711.
    EXPECT_EQ(image->height, 712);  // 711.775
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0.0f));
}

TEST_F(UiHelpersTest, ALabelAndSpriteUnitIsCentredByItsWidgets) {
    engine::GameObject* unit = AddObject("Price");
    unit->transform()->SetLocalPosition({9, 9, 9});
    AddWidget("Amount", unit)->width = 100;  // -50 .. 50
    Solid* icon = AddWidget("Coin", unit);
    icon->width = 40;
    icon->transform()->SetLocalPosition({80, 0, 0});  // 60 .. 100
    // The argument is an offset added to x after centring: -37.5 + 4 = -33.5. The unit's earlier
    // position of 9, 9, 9 plays no part, and y and z end at zero.
    unit->AddComponent<CenterLabelAndSpriteUnit>()->CenterUnit(4);
    EXPECT_EQ(unit->transform()->localPosition(), glm::vec3(-0.5f * 75 + 4, 0, 0));
}

TEST_F(UiHelpersTest, TheHighResolutionSwitchDoublesTheSpriteUnderAHalvedParent) {
    engine::GameObject* parent = AddObject("Badge");
    engine::GameObject* go = AddObject("Icon", parent);
    // The object stays inactive while its components are added and filled in, so the helper has
    // its highResName and the tweens their end points before activation.
    go->SetActive(false);
    go->transform()->SetLocalPosition({10, -4, 2});
    auto* sprite = go->AddComponent<engine::ui::Sprite>();
    sprite->spriteName = "coin";
    sprite->width = 50;
    sprite->height = 30;
    auto* scale = go->AddComponent<engine::ui::TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {2, 3, 1};
    auto* position = go->AddComponent<engine::ui::TweenPosition>();
    position->to = {5, 6, 7};
    auto* helper = go->AddComponent<GenericResolutionSwitchHelper>();
    helper->highResName = "coin_hd";
    go->SetActive(true);
    // Running tweens would write their own scale and position into the transform during the frame,
    // and the doubled values below could not be checked.
    scale->SetEnabled(false);
    position->SetEnabled(false);
    Frame();
    EXPECT_EQ(sprite->spriteName, "coin");  // this desktop is no high-resolution device

    // Called directly, since the device check does not trigger the switch here. If the second call
    // took effect too, the width would be 200 and the parent's scale 0.25.
    helper->SwitchToHighResolution();
    helper->SwitchToHighResolution();  // once only
    EXPECT_EQ(sprite->spriteName, "coin_hd");
    EXPECT_EQ(sprite->width, 100);
    EXPECT_EQ(sprite->height, 60);
    // Only x and y double; depth stays at 2.
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(20, -8, 2));
    // The halved parent cancels the doubling on screen: 100 x 0.5 = 50, the sprite's width before
    // the switch.
    EXPECT_EQ(parent->transform()->localScale(), glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(scale->from, glm::vec3(2, 2, 1));
    EXPECT_EQ(scale->to, glm::vec3(4, 6, 1));
    // The test never set this start point, and doubling zero leaves it zero.
    EXPECT_EQ(position->from, glm::vec3(0, 0, 0));
    EXPECT_EQ(position->to, glm::vec3(10, 12, 7));
    // Checked before the next block, which logs an error on purpose.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    engine::GameObject* moving = AddObject("Moving", parent);
    // A TweenTransform, unlike the scale and position tweens above, is a kind the switch cannot
    // double, so it reports it instead.
    moving->AddComponent<engine::ui::TweenTransform>()->SetEnabled(false);
    moving->AddComponent<GenericResolutionSwitchHelper>()->SwitchToHighResolution();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not handled by the resolution switcher"));
}

TEST_F(UiHelpersTest, TheTabletScaleKeepsDepth) {
    engine::GameObject* go = AddObject("Panel");
    // A depth other than 1 shows whether the scaling overwrites z.
    go->transform()->SetLocalScale({1, 1, 0.25f});
    auto* scale = go->AddComponent<UIScale>();
    Frame();
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1, 1, 0.25f));  // not a tablet
    // Called by hand, because a frame on this desktop leaves the scale alone.
    scale->ApplyTabletScale();
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(390, 520, 0.25f));
}

TEST_F(UiHelpersTest, TemplatesNameEveryHelperAndItsFields) {
    // The resource folder and the template cache are shared by the whole process. The cache is
    // cleared after the switch so that no template loaded from another folder is reused, and both
    // are put back at the end for the tests that follow.
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "ui" / "Resources");
    engine::Template::ClearCache();
    AddController();
    auto source = engine::Template::Load("Prefabs/LayoutHelpers");
    ASSERT_NE(source, nullptr);
    engine::GameObject* helpers = engine::InstantiateTemplate(world, *source, rootObject->transform());
    ASSERT_NE(helpers, nullptr);
    // Paths are relative to the instantiated root. A missing one fails the test with its path in
    // the message and yields null.
    auto find = [helpers](const char* path) {
        engine::Transform* t = helpers->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    };
    auto* resizer = helpers->GetComponent<ScrollViewHeightResizer>();
    ASSERT_NE(resizer, nullptr);
    // Here and below, a reference written in the template is compared with the object found by
    // path, which proves that it was resolved to this instance's own object.
    EXPECT_EQ(resizer->_grid.get(), find("List/Grid"));
    EXPECT_EQ(resizer->Height(), 280);
    EXPECT_EQ(find("List/Grid")->GetComponent<RadioPoints>()->selected.get(), find("Dot")->transform());
    EXPECT_EQ(find("List")->GetComponent<UIPanelStaticDelayer>()->framesToWait, 3);
    auto* shadow = find("Title")->GetComponent<UITextShadowHelper>();
    EXPECT_EQ(shadow->shadowLabel.get(),
              find("TitleShadow")->GetComponent<engine::ui::Label>());  // renamed after its front
    EXPECT_EQ(shadow->shadowOffset, glm::vec3(2, -2, 0));
    auto* spinner = find("Wheel")->GetComponent<UISpinner>();
    EXPECT_EQ(spinner->_speed, 180);
    EXPECT_FALSE(spinner->IsAnimating());
    EXPECT_EQ(find("Wheel")->GetComponent<GenericResolutionSwitchHelper>()->highResName, "wheel_hd");
    EXPECT_EQ(find("Splash")->GetComponent<PanelPixelFix>()->panel.get(),
              find("List")->GetComponent<engine::ui::Panel>());
    // The height above could be asked for before any frame, but the calculated flag and the
    // centred child are checked only once frames have run.
    Frames(3);
    EXPECT_TRUE(resizer->isCalculated());
    EXPECT_EQ(find("List/Grid")->GetComponent<CenterOnChild>()->centeredObject(), find("List/Grid/000"));
    // Loading, instantiation and three frames together must log neither an error nor a warning,
    // which covers the helpers that have no check of their own above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    engine::Template::ClearCache();
    engine::Resources::SetFolder({});
}

}  // namespace
}  // namespace UiHelpersTesting
