/*
 * Turns the current UI state into a tap position, or into nothing while the button can't be
 * pressed. Both functions need the screen controller to exist, their own screen on top, an empty
 * popup queue and a UI camera. Nothing is kept between calls, so a caller can ask again until a
 * point appears.
 */
#include "game/run/start_button.h"

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_button_game.h"
#include "game/ui/ui_screen_controller.h"

std::optional<glm::vec2> FrontScreenStartButtonPoint() {
    if (!UIScreenController::isInstanced()) return std::nullopt;
    const UIScreenController* controller = UIScreenController::Instance();
    if (controller->GetTopScreenName() != "FrontUI" || !controller->IsPopupQueueEmpty()) return std::nullopt;
    const UIBaseScreen* front = controller->GetScreenFromCache("FrontUI");
    const engine::Camera* camera = controller->uiCamera ? controller->uiCamera->camera() : nullptr;
    if (!front || !front->isActive() || !camera) return std::nullopt;
    for (const UIButtonGame* button : front->gameObject()->GetComponentsInChildren<UIButtonGame>()) {
        // The button is known by the message it sends, not by its name or place; the first active
        // match wins.
        if (button->messageType != UIButtonGame::GameMessage::StartNewRun || !button->isActiveAndEnabled())
            continue;
        const glm::vec3 point = camera->WorldToScreenPoint(button->transform()->position());
        return glm::vec2(point.x, point.y);
    }
    return std::nullopt;
}

std::optional<glm::vec2> GameOverHomeButtonPoint() {
    if (!UIScreenController::isInstanced()) return std::nullopt;
    const UIScreenController* controller = UIScreenController::Instance();
    if (controller->GetTopScreenName() != "GameoverUI" || !controller->IsPopupQueueEmpty())
        return std::nullopt;
    const auto* over = dynamic_cast<const GameOverScreen*>(controller->GetScreenFromCache("GameoverUI"));
    const engine::Camera* camera = controller->uiCamera ? controller->uiCamera->camera() : nullptr;
    if (!over || !over->isActive() || !camera || over->IsCountingUpCoins()) return std::nullopt;
    // While the click catcher's box is enabled it counts as covering the home button, so no point
    // is given yet.
    if (over->ClickCatcherBox && over->ClickCatcherBox->enabled()) return std::nullopt;
    const engine::Transform* home = over->transform()->Find("FootSlot/Foot/Home");
    // Active in the hierarchy, so a hidden parent such as the foot also rules the button out.
    if (!home || !home->gameObject()->activeInHierarchy()) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(home->position());
    return glm::vec2(point.x, point.y);
}
