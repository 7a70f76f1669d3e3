// Finding what a touch is over keeps its lists between touches: after the first, a hit test takes
// nothing from the heap, so a swipe in a run costs no allocation per frame.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/allocations/allocations_made.h"

namespace {

using engine::test::AllocationsMade;

// Sets up a UI root with a camera and two box colliders, one behind the other, steps the world
// once, then sends the event router one touch that hits and one that misses. That first pair of
// calls runs outside the allocation counter, so the lists a hit test keeps may grow there; the
// three counted rounds repeat the same pair and must add nothing.
TEST(UiHitTestAllocationTest, RepeatedHitTestsAllocateNothing) {
    engine::Singletons::ResetAll();
    engine::Screen::SetSize(1080, 1920);
    engine::World world;
    engine::GameObject* rootObject = world.CreateGameObject("UI Root");
    rootObject->AddComponent<engine::ui::UiRoot>();
    engine::GameObject* cameraObject = world.CreateGameObject("Camera", rootObject->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -100});
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::ui::UiCamera>();
    engine::GameObject* button = world.CreateGameObject("Button", rootObject->transform());
    button->AddComponent<engine::BoxCollider>()->size = {200, 200, 1};
    engine::GameObject* behind = world.CreateGameObject("Behind", rootObject->transform());
    // With the camera at z = -100, this box lies 110 units away and the button 100, so the nearer
    // button must win although both cover the middle.
    behind->transform()->SetLocalPosition({0, 0, 10});
    behind->AddComponent<engine::BoxCollider>()->size = {400, 400, 1};
    world.Step(1.0f / 60.0f);

    const engine::ui::EventRouter& router = engine::ui::UiSystem::Of(world).events();
    // Half of 1080 by 1920, the centre of the screen.
    const glm::vec2 middle(540, 960);
    const glm::vec2 outside(10, 10);
    ASSERT_EQ(router.HitTest(middle).object, button);
    ASSERT_EQ(router.HitTest(outside).object, nullptr);
    world.Step(1.0f / 60.0f);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        AllocationsMade made;
        // Both results are held in locals so that the count is read before anything else is
        // compared.
        const engine::GameObject* over = router.HitTest(middle).object;
        const engine::GameObject* missed = router.HitTest(outside).object;
        EXPECT_EQ(made.count(), 0u);
        EXPECT_EQ(over, button);
        EXPECT_EQ(missed, nullptr);
    }
    engine::Singletons::ResetAll();
}

}  // namespace
