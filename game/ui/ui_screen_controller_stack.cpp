// The screen half of the controller: the stack, the cache, the background panel, the interstitial
// counter and the main-menu routine.
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

// TODO(screens): the stack.
void UIScreenController::PushScreen(const std::string& /*screenName*/) {}
void UIScreenController::PushScreen(engine::GameObject* /*sender*/) {}
void UIScreenController::PushScreen(engine::GameObject* /*sender*/, const std::string& /*screenOverride*/) {}
void UIScreenController::SwitchScreen(engine::GameObject* /*sender*/) {}
void UIScreenController::BackToPrevious() {}
void UIScreenController::GoToMainMenuFromGame(engine::GameObject* /*sender*/) {}
void UIScreenController::GameOverTriggered() {}
void UIScreenController::RaceGameOverTriggered() {}
void UIScreenController::ShowMainMenu() {}

std::string UIScreenController::GetTopScreenName() const {
    return _screenStack.empty() ? std::string() : _screenStack.back();
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view screenName) const {
    const auto found = _cachedScreens.find(std::string(screenName));
    return found == _cachedScreens.end() ? nullptr : found->second.get();
}

UIBaseScreen* UIScreenController::_LoadScreenToCache(const std::string& /*name*/, bool /*isPopup*/) {
    return nullptr;
}
UIBaseScreen* UIScreenController::_ActivateScreen(const std::string& /*name*/) {
    return nullptr;
}
void UIScreenController::_ShowScreen(const std::string& /*name*/, UIBaseScreen& /*screen*/) {}
void UIScreenController::_SetBackground(bool /*on*/) {}
void UIScreenController::_SetRecycleAd(const std::string& /*name*/) {}
void UIScreenController::_ScreenChangeHook(const std::string& /*name*/) {}
engine::Routine UIScreenController::MainMenuRoutine() {
    co_return;
}
