#include "game/popups/save_me_button.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/purchase_handler.h"
#include "game/progression/task_target.h"
#include "game/run/save_me_manager.h"
#include "game/services/ads_controller.h"
#include "game/services/free_video_offer.h"

ENGINE_FIELDS(SaveMeButton, saveMePrice);

void SaveMeButton::OnEnable() {
    if (saveMePrice) saveMePrice->text = std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe());
}

void SaveMeButton::OnClick() {
    // A tap that lands after the offer was resolved must not take keys for nothing.
    if (!SaveMeManager::IsOfferOpen()) {
        engine::Log::Warning("SaveMeButton: no continue offer is open, no keys taken", this);
        return;
    }
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.amountOfKeys() < price) {
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    player.SetAmountOfKeys(std::max(0, player.amountOfKeys() - price));
    ReviveGameSuc();
    MissionReports::PlayerDidThis(TaskTarget::SpendKeys, price, -1);
}

void SaveMeButton::WatchVideoOnClick() {
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAdsOrNetErrorNotice(this)) return;
    FreeVideoOffer::ShowRewardAd(ADSController::kRewardSaveMe);
}

void SaveMeButton::ReviveGameSuc() {
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::Revive, "ReviveGameSuc");
}
