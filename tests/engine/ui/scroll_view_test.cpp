// A clipped list of 20 rows scrolled by dragging its rows, on a stepped clock.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_listener.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/spring_position.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using testing::Solid;

class ScrollViewTest : public testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        list = AddPanel("List", 1);
        list->clipping = Clipping::Hard;
        list->clipRegion = {0, 0, 300, 200};
        view = list->gameObject()->AddComponent<ScrollView>();
        view->onDragFinished.Add([this](ScrollView*) { ++dragFinished; });
        for (int i = 0; i < 20; ++i) {
            Solid* row = AddWidget("Row" + std::to_string(i), list->gameObject());
            row->width = 300;
            row->height = 40;
            row->resizeCollider = true;
            row->transform()->SetLocalPosition({0, 80.0f - 40.0f * static_cast<float>(i), 0});
            row->gameObject()->AddComponent<BoxCollider>();
            row->gameObject()->AddComponent<DragScrollView>();
            EventListener::Get(*row->gameObject()).onClick.Add([this](GameObject*) { ++clicks; });
        }
    }
    float Y() const { return list->transform()->localPosition().y; }

    Panel* list = nullptr;
    ScrollView* view = nullptr;
    Headless headless{world};
    Driver driver{headless};
    int dragFinished = 0;
    int clicks = 0;
};

TEST_F(ScrollViewTest, AReleasedDragCoastsAndStopsAlsoWhileTheGameClockStands) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        world.time().timeScale = scale;
        view->MoveRelative({0, -Y(), 0});
        float start = Y();
        dragFinished = 0;
        clicks = 0;
        // 200 pixels up over five frames: 100 units while held.
        ASSERT_TRUE(driver.Drag("UI Root/List/Row2", {0, 200}, 5));
        float released = Y();
        EXPECT_GE(released - start, 99.0f);
        EXPECT_EQ(dragFinished, 1);
        EXPECT_EQ(clicks, 0);  // a row press that moved past the threshold clicks nothing
        headless.Step(5);
        float coasting = Y();
        EXPECT_GT(coasting, released + 5);
        headless.Step(120);
        float stopped = Y();
        EXPECT_EQ(view->currentMomentum(), glm::vec3(0.0f));
        headless.Step(10);
        EXPECT_FLOAT_EQ(Y(), stopped);
        // The clip window stays where it was on screen.
        EXPECT_NEAR(Y() + list->clipOffset.y, 0, 1e-3);
        EXPECT_EQ(dragFinished, 1);
    }
}

TEST_F(ScrollViewTest, DraggedPastTheEndItSpringsBack) {
    ASSERT_TRUE(driver.Drag("UI Root/List/Row0", {0, -120}, 4));  // down: past the top
    EXPECT_LT(Y(), -20);
    EXPECT_GT(Y(), -60);  // past the end it follows at half the distance
    SpringPanel* spring = list->gameObject()->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    int springFinished = 0;
    spring->onFinished.Add([&springFinished](SpringPanel*) { ++springFinished; });
    headless.Step(120);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(springFinished, 1);
    EXPECT_EQ(dragFinished, 1);
    EXPECT_EQ(view->ConstrainOffset(), glm::vec3(0.0f));

    // Flung hard towards the bottom, it coasts to the end and springs back onto the last row.
    ASSERT_TRUE(driver.Drag("UI Root/List/Row3", {0, 1200}, 3));
    headless.Step(200);
    EXPECT_NEAR(Y(), 600, 1e-2);  // 800 units of rows in a 200-unit window
    EXPECT_EQ(view->ConstrainOffset(), glm::vec3(0.0f));
}

TEST_F(ScrollViewTest, TheCoastOffsetForetellsWhereAFlickStops) {
    view->MoveRelative({0, 200 - Y(), 0});  // mid-list, so the coast meets no end
    glm::vec3 coast(0.0f);
    float released = 0;
    view->onDragFinished.Add([&](ScrollView* v) {
        coast = v->CoastOffset();
        released = Y();
    });
    ASSERT_TRUE(driver.Drag("UI Root/List/Row8", {0, 120}, 4));
    ASSERT_GT(coast.y, 5);
    headless.Step(120);
    ASSERT_EQ(view->currentMomentum(), glm::vec3(0.0f));
    // Frame by frame the coast runs a little past the smooth figure (about a twelfth at 60 frames a second).
    EXPECT_NEAR(Y() - released, coast.y, coast.y * 0.1f);
}

TEST_F(ScrollViewTest, RowsStillTakeTapsAndTheScrollBarFollows) {
    Solid* barFill = AddWidget("Bar");
    barFill->width = 10;
    barFill->height = 200;
    auto* bar = barFill->gameObject()->AddComponent<ProgressBar>();
    bar->foreground = Ref<Widget>(barFill);
    bar->direction = BarDirection::TopToBottom;
    view->verticalScrollBar = Ref<ProgressBar>(bar);
    ASSERT_TRUE(driver.Tap("UI Root/List/Row1"));
    EXPECT_EQ(clicks, 1);
    view->MoveRelative({0, 300, 0});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
    // Row 0 has scrolled out of the window: it takes no taps, and the driver says what it hit.
    DriveResult r = driver.Tap("UI Root/List/Row0");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("went down on nothing"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace engine::ui
