/*
 * Starts a continue by keys or by video and completes it through SaveMeManager, which holds the
 * offer's state and price.
 */
#include "game/popups/save_me_button.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/progression/purchase_handler.h"
#include "game/run/save_me_manager.h"
#include "game/services/ads_controller.h"
#include "game/services/free_video_offer.h"

ENGINE_FIELDS(SaveMeButton, saveMePrice);

void SaveMeButton::OnEnable() {
    // Read again on each enable, since the price changes between continues.
    if (saveMePrice) saveMePrice->text = std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe());
}

void SaveMeButton::OnClick() {
    // A tap that lands after the offer was resolved must not take keys for nothing.
    if (!SaveMeManager::IsOfferOpen()) {
        engine::Log::Warning("SaveMeButton: no continue offer is open, no keys taken", this);
        return;
    }
    if (SaveMeManager::PayWithKeys("SaveMeButton")) return;
    // Reached only when the keys did not cover the price. Both flags go up before the purchase
    // call, so whatever that call opens already finds them set.
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(SaveMeManager::GetNumberOfKeysToSaveMe());
}

void SaveMeButton::WatchVideoOnClick() {
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAdsOrNetErrorNotice(this)) return;
    FreeVideoOffer::ShowRewardAd(ADSController::kRewardSaveMe);
}

void SaveMeButton::ReviveGameSuc() {
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "ReviveGameSuc");
}
