#include "game/popups/save_me_cancel_button.h"

#include "engine/scene/fields.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(SaveMeCancelButton);

void SaveMeCancelButton::CloseSaveMe() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup(nullptr);
    if (Revive* revive = Revive::Instance()) revive->SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}
