// The controller's popup verbs used before the screen framework exists.
#include "engine/core/world.h"
#include "game/ui/ui_screen_controller.h"

bool UIScreenController::isInstanced() {
    const engine::World* world = engine::World::Current();
    return world && world->FindObjectOfType<UIScreenController>();
}

// The popup stack comes with the screen framework.
void UIScreenController::PushPopup(std::string_view) {}

void UIScreenController::ShowMainMenu() {
    // TODO(screens): the main menu comes with the screen framework.
}

engine::GameObject* UIScreenController::GetScreenFromCache(std::string_view /*screenName*/) const {
    // TODO(screens): the screen cache comes with the screen framework.
    return nullptr;
}
