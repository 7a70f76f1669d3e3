// Toggles, sliders and progress bars driven by taps and drags; colliders following their widget.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using testing::Solid;

// Plays input on widgets through a driver and checks the values, sizes and callbacks that result.
// The driver works through the headless runner, which in turn works on the world inherited from
// UiTest, so those two members must stay declared in this order. Targets get a collider because
// taps and drags are aimed at objects that have one. Expected numbers are in UI units, measured
// from the widget's pivot for colliders and from the parent for positions.
class ControlsTest : public testing::UiTest {
  protected:
    Solid* AddTarget(const std::string& name, glm::vec2 at, int width = 100, int height = 60) {
        Solid* w = AddWidget(name);
        w->width = width;
        w->height = height;
        // Lets the collider take its size from the widget, so tests may change the size or pivot
        // after this call.
        w->resizeCollider = true;
        w->transform()->SetLocalPosition({at, 0});
        w->gameObject()->AddComponent<BoxCollider>();
        return w;
    }
    Headless headless{world};
    Driver driver{headless};
};

TEST_F(ControlsTest, CollidersFollowTheWidgetSize) {
    Solid* w = AddTarget("W", {0, 0}, 80, 40);
    w->pivot = Pivot::BottomLeft;
    Frame();
    auto* box = w->gameObject()->GetComponent<BoxCollider>();
    EXPECT_EQ(box->size, glm::vec3(80, 40, 1));
    // The collider's centre is relative to the pivot: with the pivot at the bottom left, the
    // middle of 80 x 40 lies at (40, 20).
    EXPECT_EQ(box->center, glm::vec3(40, 20, 0));
    w->width = 200;
    EXPECT_TRUE(driver.Tap("UI Root/W"));
    // There is no Frame call after the width change: the collider has caught up by the time the
    // tap returns.
    EXPECT_EQ(box->size.x, 200);
}

TEST_F(ControlsTest, AColliderAddedToFitCoversTheWidgetsBelow) {
    GameObject* card = world.CreateGameObject("Card", rootObject->transform());
    card->transform()->SetLocalPosition({0, -200, 0});
    EXPECT_EQ(AddColliderToFit(*card), nullptr);  // nothing to fit yet
    Solid* face = AddWidget("Face", card);
    face->width = 120;
    face->height = 80;
    Solid* badge = AddWidget("Badge", card);
    badge->pivot = Pivot::BottomLeft;
    badge->transform()->SetLocalPosition({60, 40, 0});
    badge->width = 20;
    badge->height = 20;
    BoxCollider* box = AddColliderToFit(*card);
    ASSERT_NE(box, nullptr);
    // The face is centred and spans -60 to 60 by -40 to 40; the badge grows from its bottom left
    // corner to 80 by 60. Together they span -60 to 80 and -40 to 60, which gives centre (10, 10)
    // and size 140 x 100.
    EXPECT_EQ(box->center, glm::vec3(10, 10, 0));
    EXPECT_EQ(box->size, glm::vec3(140, 100, 1));
    EXPECT_TRUE(driver.Tap("UI Root/Card"));
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOnAndNameTheOneThatChanged) {
    Toggle* toggles[3];
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Centres 150 apart with widths of 100 leave gaps, so a tap reaches one toggle alone.
        Solid* w = AddTarget("T" + std::to_string(i), {-150.0f + 150.0f * static_cast<float>(i), 0});
        toggles[i] = w->gameObject()->AddComponent<Toggle>();
        toggles[i]->group = 1;
        toggles[i]->onChange.Add(
            [&changes](Toggle* t) { changes.push_back(t->gameObject()->name() + (t->value() ? "+" : "-")); });
    }
    Solid* check = AddTarget("Check", {0, 200});
    Toggle* box = check->gameObject()->AddComponent<Toggle>();
    Solid* tick = AddWidget("Tick", check->gameObject());
    box->activeSprite = Ref<Widget>(tick);
    // Starts the box off and its tick hidden, so that the first tap has to turn both on. This
    // toggle is given no group, which is why a second tap can switch it off again.
    box->Set(false);
    tick->SetAlpha(0);

    ASSERT_TRUE(driver.Tap("UI Root/T1"));
    ASSERT_TRUE(driver.Tap("UI Root/T2"));
    ASSERT_TRUE(driver.Tap("UI Root/T2"));  // the one that is on stays on
    // The toggle being switched off reports before the one being switched on. The third tap adds
    // no entry, and neither does T0, which was never on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T1+", "T1-", "T2+"}));
    EXPECT_EQ(Toggle::GetActiveToggle(world, 1), toggles[2]);

    ASSERT_TRUE(driver.Tap("UI Root/Check"));
    EXPECT_TRUE(box->value());
    EXPECT_FLOAT_EQ(tick->alpha(), 1);
    ASSERT_TRUE(driver.Tap("UI Root/Check"));
    EXPECT_FALSE(box->value());
    EXPECT_FLOAT_EQ(tick->alpha(), 0);
}

TEST_F(ControlsTest, ProgressBarsShowTheirValueInSteps) {
    struct Case {
        BarDirection direction;
        int steps;
        float set, value;
        int width, height;  // of a plain foreground of 200 x 20
    };
    // Five steps allow the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25 and the width
    // becomes 200 * 0.25 = 50. A value of 1.7 is clamped to 1.
    const Case cases[] = {
        {BarDirection::LeftToRight, 0, 0.3f, 0.3f, 60, 20},
        {BarDirection::LeftToRight, 5, 0.3f, 0.25f, 50, 20},
        {BarDirection::BottomToTop, 0, 0.5f, 0.5f, 200, 10},
        {BarDirection::LeftToRight, 0, 1.7f, 1.0f, 200, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.direction)) + " " + std::to_string(c.set));
        Solid* fg = AddWidget("Fill");
        fg->width = 200;
        fg->height = 20;
        auto* bar = fg->gameObject()->AddComponent<ProgressBar>();
        bar->foreground = Ref<Widget>(fg);
        bar->direction = c.direction;
        bar->numberOfSteps = c.steps;
        int changes = 0;
        bar->onChange.Add([&changes](ProgressBar*) { ++changes; });
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.value);
        EXPECT_EQ(fg->width, c.width);
        EXPECT_EQ(fg->height, c.height);
        // A new bar already stands at 1, so setting it to 1 is no change and the callback stays
        // silent.
        EXPECT_EQ(changes, c.value == 1.0f ? 0 : 1);
        // Takes this bar out of play before the next case adds another widget of the same name.
        fg->gameObject()->SetActive(false);
    }
    // A filled sprite shows the value as its amount.
    auto* sprite = AddWidget<Sprite>("Bar");
    sprite->type = SpriteType::Filled;
    auto* bar = sprite->gameObject()->AddComponent<ProgressBar>();
    bar->foreground = Ref<Widget>(sprite);
    bar->direction = BarDirection::RightToLeft;
    bar->SetValue(0.4f);
    EXPECT_FLOAT_EQ(sprite->fillAmount, 0.4f);
    // Filling from right to left is expressed by inverting the sprite's fill, not by altering the
    // amount.
    EXPECT_TRUE(sprite->invert);
}

TEST_F(ControlsTest, ASliderFollowsPressesAndDragsAndMovesItsThumb) {
    Solid* track = AddTarget("Slider", {0, 0}, 200, 40);
    // With the pivot on the left edge at x = -100, the 200 wide track runs from -100 to 100, and
    // its value grows from the left.
    track->pivot = Pivot::Left;
    track->transform()->SetLocalPosition({-100, 0, 0});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    // The track is its own foreground, so its width shrinks with the value; a collider following
    // that width would shrink too.
    slider->foreground = Ref<Widget>(track);
    GameObject* thumb = world.CreateGameObject("Thumb", rootObject->transform());
    slider->thumb = Ref<GameObject>(thumb);
    track->resizeCollider = false;  // the whole track keeps taking touches
    Frame();
    auto* box = track->gameObject()->GetComponent<BoxCollider>();
    // Collider coordinates start at the pivot, so the middle of the track is at 100 here although
    // it is at x = 0 under the root.
    box->SetCenter({100, 0, 0});
    box->SetSize({200, 40, 1});
    ASSERT_TRUE(driver.Tap("UI Root/Slider"));  // the middle
    EXPECT_NEAR(slider->value(), 0.5f, 0.01f);
    EXPECT_NEAR(thumb->transform()->localPosition().x, 0, 1);
    ASSERT_TRUE(driver.Drag("UI Root/Slider", {100, 0}, 4));  // 100 pixels: 50 units
    // The drag ends 50 units right of the middle: (100 + 50) / 200 = 0.75. The thumb hangs under
    // the root, so its local x is 50.
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    EXPECT_NEAR(thumb->transform()->localPosition().x, 50, 1);
}

}  // namespace
}  // namespace engine::ui
