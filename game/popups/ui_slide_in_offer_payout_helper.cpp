/*
 * Writes a payout sum as digits into the price label and slides the notice in; an unset label is
 * logged on waking and skipped later, so the notice still shows.
 */
#include "game/popups/ui_slide_in_offer_payout_helper.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInOfferPayoutHelper, posOff, posOn, _price);

void UISlideInOfferPayoutHelper::Awake() {
    if (!_price) engine::Log::Error("Price label is not set in the UISlideInOfferPayouHelper", this);
}

void UISlideInOfferPayoutHelper::SetupSlideInOffer(int sum) {
    Activate();
    if (_price) _price->text = std::to_string(sum);
    SlideIn(nullptr);
}

void UISlideInOfferPayoutHelper::ReserveTextRoom() {
    ReserveText(_price, kIntTextRoom);
}
