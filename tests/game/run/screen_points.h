#pragma once
// Where a player taps on the packaged screens: the screen point of an object of the shown top screen (or
// of the front popup), in pixels as touches give them; none while that screen or popup is not in front
// or the object is not active.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace ContentTesting {

inline std::optional<glm::vec2> ShownScreenPoint(const std::string& screen, const std::string& path) {
    if (!UIScreenController::isInstanced()) return std::nullopt;
    const UIScreenController* controller = UIScreenController::Instance();
    const bool inFront = controller->IsPopupQueueEmpty() ? controller->GetTopScreenName() == screen
                                                         : controller->popupQueue().front() == screen;
    if (!inFront) return std::nullopt;
    const UIBaseScreen* shown = controller->GetScreenFromCache(screen);
    const engine::Camera* camera = controller->uiCamera ? controller->uiCamera->camera() : nullptr;
    if (!shown || !shown->isActive() || !camera) return std::nullopt;
    const engine::Transform* at = shown->transform()->Find(path);
    if (!at || !at->gameObject()->activeInHierarchy()) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(at->position());
    return glm::vec2(point.x, point.y);
}

}  // namespace ContentTesting
