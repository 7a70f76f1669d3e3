#pragma once
// A ride's button on the ride screen. Declared here with the answers a ride purchase gives it; the button
// itself comes with the menus. The answers are virtual so tests can record them with a subclass.
#include "engine/core/component.h"

class MotoSelectButton : public engine::Behaviour {
  public:
    // While a purchase is in progress: shows the unlocked ride and saves the profile.
    virtual void PurchaseMotoSuccess();
    // Ends a purchase in progress.
    virtual void PurchaseMotoFailure();
};
