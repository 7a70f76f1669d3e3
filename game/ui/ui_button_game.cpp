#include "game/ui/ui_button_game.h"

#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(UIButtonGame, trigger, messageType);
ENGINE_FIELDS(UIGameOverScreenButton, trigger, messageType, endless);

namespace {

void Push(const std::string& screenName) {
    if (UIScreenController* controller = UIScreenController::Instance()) controller->PushScreen(screenName);
}

}  // namespace

void UIButtonGame::Send() {
    if (messageType != GameMessage::StartNewRun) return;
    Game* game = Game::Instance();
    // Without a run there is nothing to start: the menus alone show the game-over screen.
    if (!game) {
        Push("GameoverUI");
        return;
    }
    game->StartNewRun(false);
    Push("IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
}

void UIGameOverScreenButton::Send() {
    if (messageType != GameMessage::StartNewRun) return;
    Game* game = Game::Instance();
    if (!game) {
        Push("GameoverUI");
        return;
    }
    if (!endless) {
        Push("SearchingUI");
        return;
    }
    SaveMeManager::ResetSaveMeForNewRun();
    game->StartNewRun(false);
    // Found lower in the stack, the run's screen drops the game-over screen above it.
    Push("IngameUI");
}
