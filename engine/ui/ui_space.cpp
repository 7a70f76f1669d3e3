/*
 * Converts points between the UI and the 3D world by way of screen pixels: one camera projects the
 * point to a pixel, the other unprojects that pixel at a chosen distance. It also answers whether
 * the back key is free for the screens to use.
 */
#include "engine/ui/ui_space.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

glm::vec2 UiPointToScreen(const Camera& uiCamera, const glm::vec3& uiPoint) {
    return glm::vec2(uiCamera.WorldToScreenPoint(uiPoint));
}

glm::vec3 UiPointToWorld(const Camera& uiCamera, const Camera& worldCamera, const glm::vec3& uiPoint,
                         float distance) {
    return worldCamera.ScreenToWorldPoint(glm::vec3(UiPointToScreen(uiCamera, uiPoint), distance));
}

glm::vec3 WorldToUiPoint(const Camera& worldCamera, const Camera& uiCamera, const glm::vec3& world,
                         float uiDepth) {
    glm::vec3 screen = worldCamera.WorldToScreenPoint(world);
    // The UI camera's distance to the plane z = uiDepth along its forward axis.
    float distance = uiDepth - uiCamera.transform()->position().z;
    // Assumes the UI camera looks along +z: from z = -10, a uiDepth of 0 is 10 away. The depth
    // seen by the world camera is dropped.
    glm::vec3 p = uiCamera.ScreenToWorldPoint(glm::vec3(screen.x, screen.y, distance));
    p.z = uiDepth;
    return p;
}

bool BackKeyDown() {
    const InputSystem* input = InputSystem::Current();
    if (!input || !input->keyDown(KeyCode::Escape)) return false;
    World* world = World::Current();
    const UiSystem* system = world ? world->FindSystem<UiSystem>() : nullptr;
    // With no world or UI system nothing can have claimed the key, so the press counts.
    return !(system && system->escapeTaken());
}

}  // namespace engine::ui
