/*
 * Gives up the continue offer on a tap, once SaveMePopup's countdown allows it.
 */
#include "game/popups/save_me_cancel_button.h"

#include "engine/scene/fields.h"
#include "game/popups/save_me_popup.h"
#include "game/run/save_me_manager.h"

ENGINE_FIELDS(SaveMeCancelButton, saveMePopup);

void SaveMeCancelButton::OnClick() {
    // With 9.4 seconds left the tap is ignored; with 8.9 it counts.
    if (!saveMePopup || saveMePopup->getAnimationTimeLeft() >= kAcceptBelow) return;
    CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
    if (SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "CloseSaveMe"))
        SaveMeManager::ResetSaveMeForNewRun();
}
