#include "game/run/save_me_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "game/run/revive.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace {
const int resetHook = engine::Singletons::Register([] {
    SaveMeManager::ResetSaveMeForNewRun();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
});
}  // namespace

int SaveMeManager::GetNumberOfKeysToSaveMe() {
    return _numberOfUsedKeysInCurrentRun;
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    _numberOfUsedKeysInCurrentRun =
        _numberOfUsedKeysInCurrentRun <= 0 ? 1 : _numberOfUsedKeysInCurrentRun * 2;
}

void SaveMeManager::ResetSaveMeForNewRun() {
    (void)resetHook;
    _numberOfUsedKeysInCurrentRun = 1;
    offerOpen_ = false;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    // TODO(death): the declined continue after a failed purchase.
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    // TODO(death): the continue after a purchase.
}

void SaveMeManager::OpenOffer() {
    offerOpen_ = true;
}

bool SaveMeManager::ResolveOffer(Continue outcome, std::string_view path) {
    if (!offerOpen_) {
        engine::Log::Warning("SaveMeManager: no continue offer is open (" + std::string(path) + ")");
        return false;
    }
    offerOpen_ = false;
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->CloseActivePopups("SaveMePopup");
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    engine::Time::SetTimeScale(1.0f);
    Revive* revive = Revive::Instance();
    if (outcome == Continue::Revive) {
        if (IngameScreen* hud = IngameScreen::OnTop())
            hud->SetPauseButtonVisibility(true);
        else
            engine::Log::Error("IngameScreen == NULL");
        if (revive)
            revive->StartCoroutine(revive->ReviveNow());
        else
            engine::Log::Warning("SaveMeManager: reviveInstance is null");
        IncrementNumberOfUsedKeys();
        return true;
    }
    if (revive)
        revive->StartSkip();
    else
        engine::Log::Warning("SaveMeManager: reviveInstance is null");
    return true;
}
