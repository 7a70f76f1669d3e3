#pragma once
// A player's taps through the reward celebration on the real templates, for played tests that reach the
// game-over screen (a first run's score is a new high score, celebrated there) or queue rewards.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "game/popups/celebration_popup.h"
#include "game/ui/ui_screen_controller.h"

namespace ContentTesting {

// While the celebration is at the front of the popups: a tap on each waiting box's open area and one on
// each continue prompt, else a frame. `frame` steps one frame; `tap` puts a touch down at a screen point
// and lifts it, a frame each. True once the celebration has left the queue (at once when it is not in it).
inline bool TapThroughTheCelebration(const std::function<void()>& frame,
                                     const std::function<void(glm::vec2)>& tap, int maxFrames) {
    constexpr const char* kCelebration = "CelebrationPopup";
    UIScreenController* controller =
        UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    auto queued = [&] {
        return controller && !controller->IsPopupQueueEmpty() &&
               controller->popupQueue().front() == kCelebration;
    };
    const engine::Camera* camera =
        controller && controller->uiCamera ? controller->uiCamera->camera() : nullptr;
    auto screenPoint = [&](const engine::GameObject& object) {
        const glm::vec3 p = camera->WorldToScreenPoint(object.transform()->position());
        return glm::vec2(p.x, p.y);
    };
    for (int step = 0; step < maxFrames && queued(); ++step) {
        const auto* popup =
            dynamic_cast<const CelebrationPopup*>(controller->GetScreenFromCache(kCelebration));
        if (camera && popup && popup->isActive()) {
            if (popup->waitingForInput()) {
                tap(screenPoint(*popup->gameObject()));
                continue;
            }
            const engine::GameObject* open = popup->openButton.get();
            const auto* area = open ? open->GetComponent<engine::BoxCollider>() : nullptr;
            if (area && area->enabled() && popup->boxOf(popup->currentReward())) {
                tap(screenPoint(*open));
                continue;
            }
        }
        frame();
    }
    return !queued();
}

}  // namespace ContentTesting
