#include "game/popups/save_me_cancel_button.h"

#include "engine/scene/fields.h"
#include "game/run/save_me_manager.h"

ENGINE_FIELDS(SaveMeCancelButton);

void SaveMeCancelButton::CloseSaveMe() {
    if (SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "CloseSaveMe"))
        SaveMeManager::ResetSaveMeForNewRun();
}
