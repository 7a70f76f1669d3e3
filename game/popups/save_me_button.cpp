#include "game/popups/save_me_button.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(SaveMeButton);

void SaveMeButton::ReviveGameSuc() {
    if (IngameScreen* hud = IngameScreen::OnTop())
        hud->SetPauseButtonVisibility(true);
    else
        engine::Log::Error("IngameScreen == NULL");
    if (Revive* revive = Revive::Instance()) revive->StartCoroutine(revive->ReviveNow());
    SaveMeManager::IncrementNumberOfUsedKeys();
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup(nullptr);
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
}
