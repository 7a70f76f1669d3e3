#include "game/ui/buy_button_ingame.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(BuyButtonIngame);

// The shop row and its purchase-in-progress state come with the shop screens.
void BuyButtonIngame::PurchaseSuccessful() {}
void BuyButtonIngame::PurchaseFailure() {}
