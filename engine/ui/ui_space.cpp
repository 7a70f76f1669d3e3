#include "engine/ui/ui_space.h"

#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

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
    glm::vec3 p = uiCamera.ScreenToWorldPoint(glm::vec3(screen.x, screen.y, distance));
    p.z = uiDepth;
    return p;
}

bool BackKeyDown() {
    // No text field exists yet to take the key.
    const InputSystem* input = InputSystem::Current();
    return input && input->keyDown(KeyCode::Escape);
}

}  // namespace engine::ui
