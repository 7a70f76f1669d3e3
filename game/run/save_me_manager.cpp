/*
 * Keeps the key price of a continue and settles the continue offer shown after a death. OpenOffer
 * raises a flag that ResolveOffer consumes; in between, the player may pay with keys already held
 * or buy keys first. Purchase outcomes enter through SendReviveIfPurchaseSucceeded and
 * SkipReviveIfPurchaseFailed, and the successful one goes on through PayWithKeys to ResolveOffer.
 * All state is static, so it outlasts a run unless ResetSaveMeForNewRun or the registered reset
 * clears it.
 */
#include "game/run/save_me_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/time.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/run/revive.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace {
// The reset clears the two purchase flags as well as the price and the offer; ResetSaveMeForNewRun
// alone leaves the flags as they are.
const int resetHook = engine::Singletons::Register([] {
    SaveMeManager::ResetSaveMeForNewRun();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
});
}  // namespace

int SaveMeManager::GetNumberOfKeysToSaveMe() {
    return _numberOfUsedKeysInCurrentRun;
}

// Starting from 1, successive revives cost 1, 2, 4, 8 keys. A count of 0 or less becomes 1, since
// doubling it would never lead to a positive price.
void SaveMeManager::IncrementNumberOfUsedKeys() {
    _numberOfUsedKeysInCurrentRun =
        _numberOfUsedKeysInCurrentRun <= 0 ? 1 : _numberOfUsedKeysInCurrentRun * 2;
}

void SaveMeManager::ResetSaveMeForNewRun() {
    (void)resetHook;
    _numberOfUsedKeysInCurrentRun = 1;
    offerOpen_ = false;
}

namespace {
constexpr const char* kNoScreenController = "SaveMeManager: UIScreenController instance null";
}  // namespace

bool SaveMeManager::PurchaseFromTheRunIsOpen() {
    const UIScreenController* screens = UIScreenController::Instance();
    return screens && screens->GetTopScreenName() == "IngameUI" && IS_PURCHASE_MADE_FROM_INGAME;
}

bool SaveMeManager::PayWithKeys(std::string_view path) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // The price is read before ResolveOffer, which doubles it. At a price of 4, four keys are
    // taken and reported while the next continue already costs 8.
    const int price = GetNumberOfKeysToSaveMe();
    if (profile.amountOfKeys() < price) return false;
    profile.SetAmountOfKeys(std::max(0, profile.amountOfKeys() - price));
    ResolveOffer(Continue::Revive, path);
    MissionReports::PlayerDidThis(TaskTarget::SpendKeys, price, -1);
    return true;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    if (!UIScreenController::isInstanced()) {
        engine::Log::Warning(kNoScreenController);
        return;
    }
    // This test reads the purchase flag, so it has to come before the flags are cleared. The time
    // scale returns to 1 even when no purchase was open.
    if (PurchaseFromTheRunIsOpen()) {
        IS_PURCHASE_MADE_FROM_INGAME = false;
        IS_PURCHASE_RUNNING_INGAME = false;
        if (Revive* revive = Revive::Instance())
            revive->SendSkipRevive();
        else
            engine::Log::Warning("SaveMeManager: reviveInstance is null");
    }
    engine::Time::SetTimeScale(1.0f);
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    if (!UIScreenController::isInstanced()) {
        engine::Log::Warning(kNoScreenController);
        return;
    }
    if (!PurchaseFromTheRunIsOpen()) return;
    // Keys are taken only for a continue that is still on offer, and a continue is given only for keys
    // taken; anything else ends as a failed purchase.
    if (!offerOpen_ || !PayWithKeys("SendReviveIfPurchaseSucceeded")) SkipReviveIfPurchaseFailed();
}

void SaveMeManager::HasShownKeysPopup() {
    PlayerInfo::Instance().SetHasShownKeysPopup(true);
}

bool SaveMeManager::IsSaveMePopupEnabled() {
    return PlayerInfo::Instance().isSaveMePopupEnabled();
}

void SaveMeManager::OpenOffer() {
    offerOpen_ = true;
}

bool SaveMeManager::ResolveOffer(Continue outcome, std::string_view path) {
    if (!offerOpen_) {
        engine::Log::Warning("SaveMeManager: no continue offer is open (" + std::string(path) + ")");
        return false;
    }
    // Cleared before any other step, so a second call arriving during the work below finds no
    // offer and cannot revive or skip twice.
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
        // Only a revive raises the price; giving up leaves it unchanged.
        IncrementNumberOfUsedKeys();
        return true;
    }
    if (revive)
        revive->StartSkip();
    else
        engine::Log::Warning("SaveMeManager: reviveInstance is null");
    return true;
}
