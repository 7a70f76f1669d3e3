// The popup half of the controller: the queue, pushes and closes, the celebration hand-off, the reward
// payout and the menu model anchors.
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

// TODO(screens): the popup queue.
void UIScreenController::QueuePopup(const std::string& /*popupName*/) {}
void UIScreenController::QueuePopup(engine::GameObject* /*sender*/) {}
void UIScreenController::PushPopup(const std::string& /*popupName*/) {}
void UIScreenController::PushPopup(engine::GameObject* /*sender*/) {}
void UIScreenController::ClosePopup(engine::GameObject* /*go*/) {}
void UIScreenController::QueueChest() {}
void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType /*ctype*/,
                                                         int /*themeIndex*/) {}
void UIScreenController::ShowUnlockAnimationForMoto(const std::string& /*moto*/) {}
void UIScreenController::PayoutCelebrationReward(const CelebrationReward& /*reward*/) {}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view popupName) const {
    for (const std::string& name : _popupQueue)
        if (name == popupName) return true;
    return false;
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& /*popupName*/) {}
void UIScreenController::CloseActivePopups(const std::string& /*popupToStopAt*/) {}
void UIScreenController::SaveAndDelayPopups() {}
void UIScreenController::RequeueDelayedPopups() {}
void UIScreenController::ActivateAnchors(bool /*active*/) {}
void UIScreenController::_QueuePopup(const std::string& /*name*/) {}
void UIScreenController::_ActivateNextPopup(const std::string& /*oldPopupName*/) {}
void UIScreenController::_PushPopup(const std::string& /*name*/) {}
void UIScreenController::_RemovePopup(const std::string& /*name*/) {}
