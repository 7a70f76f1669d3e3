// From UI points to the screen and the world and back; the back key.
#include <gtest/gtest.h>

#include "engine/runtime/headless.h"
#include "engine/ui/driver.h"
#include "engine/ui/ui_space.h"
#include "ui_test_support.h"

namespace engine::ui {
namespace {

using UiSpaceTest = testing::UiTest;

// Sends one point through both cameras and back. The depth of 8 is measured from the world camera,
// and returns as the z of its screen point.
TEST_F(UiSpaceTest, AUiPointMapsToTheWorldPointUnderItAndBack) {
    GameObject* eye = world.CreateGameObject("WorldCamera");
    eye->transform()->SetPosition({0, 2, -10});
    Camera* worldCamera = eye->AddComponent<Camera>();
    Frame();
    const glm::vec3 uiPoint(120, -200, 0);  // root units: (780, 560) on a 1080 x 1920 screen
    // On this screen one root unit is two pixels, so 120 units right of the centre is 240 pixels
    // and 200 down is 400.
    EXPECT_NEAR(UiPointToScreen(*camera, uiPoint).x, 540 + 240, 1e-3);
    EXPECT_NEAR(UiPointToScreen(*camera, uiPoint).y, 960 - 400, 1e-3);
    glm::vec3 world3d = UiPointToWorld(*camera, *worldCamera, uiPoint, 8);
    glm::vec3 seen = worldCamera->WorldToScreenPoint(world3d);
    EXPECT_NEAR(seen.x, 780, 1e-2);
    EXPECT_NEAR(seen.y, 560, 1e-2);
    EXPECT_NEAR(seen.z, 8, 1e-3);
    glm::vec3 back = WorldToUiPoint(*worldCamera, *camera, world3d, 0);
    EXPECT_NEAR(back.x, uiPoint.x, 1e-2);
    EXPECT_NEAR(back.y, uiPoint.y, 1e-2);
}

// The watcher asks in each frame, so a key that also counted while held or on release would push
// the total past 1. Return is pressed last to show that another key adds nothing.
TEST_F(UiSpaceTest, TheBackKeyIsEscapeGoingDown) {
    Headless headless(world);
    int backs = 0;
    struct Watcher : Behaviour {
        int* count = nullptr;
        void Update() override { *count += BackKeyDown() ? 1 : 0; }
    };
    world.CreateGameObject("Watcher")->AddComponent<Watcher>()->count = &backs;
    Driver driver(headless);
    driver.Key(KeyCode::Escape);
    headless.Step(1);
    driver.Key(KeyCode::Return);
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace engine::ui
