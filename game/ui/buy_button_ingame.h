#pragma once
// The upgrade shop's buy button. Declared here with the answers a purchase gives it; the button itself comes
// with the shop screens. The answers are virtual so tests can record them with a subclass.
#include "engine/core/component.h"

class BuyButtonIngame : public engine::Behaviour {
  public:
    // The purchase went through: the shop row shows what was bought and the purchase in progress ends.
    virtual void PurchaseSuccessful();
    // The purchase in progress ends; nothing was bought.
    virtual void PurchaseFailure();
};
