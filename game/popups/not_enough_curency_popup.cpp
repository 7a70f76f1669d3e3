/*
 * Fills the shortage popup from the data InAppManager holds and routes its buttons, which act
 * differently when the purchase began from a continue offer. Show copies the data and picks the
 * buy handler, the click handlers work from that state, and Hide clears the copy.
 * SaveMeManager::PurchaseFromTheRunIsOpen chooses the mode: outside it, buying leads to the shop;
 * inside it, buying closes the popup and cancelling also gives up the continue.
 */
#include "game/popups/not_enough_curency_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/free_reward_manager.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/services/free_video_offer.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_message_center.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(NotEnoughCurencyPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton,
              popupTitle, popupDescription, freeLabel, buy);

namespace {

// Needs no popup object, so it can serve as the reward callback even after the popup that asked
// for the video has gone.
void CloseFrontPopup() {
    if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(nullptr);
}

}  // namespace

void NotEnoughCurencyPopup::Show() {
    UIBaseScreen::Show();
    if (InAppManager* purchases = InAppManager::instance()) _popupData = purchases->GetPopupData();
    // One non-empty text is enough to fill all three labels; with both empty, the labels keep what
    // they showed before.
    const bool hasData = !_popupData.popupTitle.empty() || !_popupData.popupDescription.empty();
    if (hasData) {
        if (popupTitle) popupTitle->text = _popupData.popupTitle;
        if (popupDescription) popupDescription->text = _popupData.popupDescription;
        if (freeLabel) freeLabel->text = _popupData.isCoins ? "Free Coins" : "Free Gems";
    }
    if (SaveMeManager::PurchaseFromTheRunIsOpen()) {
        // The buy button must change no screen in a run: it only goes back to the offer.
        if (auto* change = GetComponentInChildren<UIButtonChangeScreen>(); change && change->enabled())
            engine::Destroy(change);
        BindBuy("OnBuyClicked");
    } else {
        BindBuy("OnOkClicked");
    }
}

void NotEnoughCurencyPopup::Hide() {
    UIBaseScreen::Hide();
    _popupData = {};
}

// The handler is looked up by name, so it must be one of those listed in ENGINE_MESSAGES. Show
// binds again on each opening because the right handler depends on the mode, and a component
// already on the button is reused rather than doubled.
void NotEnoughCurencyPopup::BindBuy(const char* handler) {
    if (!buy) {
        engine::Log::Warning("NotEnoughCurencyPopup: no buy button to bind", this);
        return;
    }
    auto* button = buy->GetComponent<UIButtonMessageCenter>();
    if (!button) button = buy->AddComponent<UIButtonMessageCenter>();
    button->functionName = handler;
    button->target.Reset(gameObject());
}

void NotEnoughCurencyPopup::OnFreeViewClick() {
    if (!FreeVideoOffer::NetworkOrPopup()) return;
    if (!FreeVideoOffer::LoadedAdsOrNetErrorNotice(this)) return;
    Game* game = Game::Instance();
    if (!game) {
        engine::Log::Warning("Game is missing: the rewarded video is not shown", this);
        return;
    }
    // Chosen before the video and captured by value: Hide may have cleared _popupData by the time
    // the callback runs.
    const FreeRewardType type = _popupData.isCoins ? FreeRewardType::viewcoins : FreeRewardType::viewkeys;
    game->showRewardAd(
        kRewardFreeCurrency,
        [type](bool watched) {
            // The ads controller also calls with false when a video fails to load.
            if (!watched) return;
            if (FreeRewardManager* rewards = FreeRewardManager::Instance())
                rewards->SetFreeRewardType(type, CloseFrontPopup, 0);
        },
        std::string());
}

void NotEnoughCurencyPopup::OnBuyClicked(engine::GameObject* /*go*/) {
    if (!UIScreenController::CheckNetwork()) {
        if (UIScreenController* screens = UIScreenController::Instance())
            screens->PushPopup("NoNetworkPopup");
        return;
    }
    CloseFrontPopup();
}

void NotEnoughCurencyPopup::OnOkClicked(engine::GameObject* /*go*/) {
    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) return;
    screens->PushScreen(std::string("CoinsUI_shop"));
    screens->ClosePopup(nullptr);
}

void NotEnoughCurencyPopup::OnCancelClicked() {
    // Read before closing, so the answer cannot depend on what closing the popup changes.
    const bool fromTheOffer = SaveMeManager::PurchaseFromTheRunIsOpen();
    CloseFrontPopup();
    // A failed purchase gives the offer up with the popup under this one; the price stays until the next
    // run.
    if (fromTheOffer) SaveMeManager::SkipReviveIfPurchaseFailed();
}
