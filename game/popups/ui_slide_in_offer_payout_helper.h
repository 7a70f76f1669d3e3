#pragma once
// The notice of an offer's payout with its sum; shown only by scene wiring.
#include <string>

#include "engine/core/object.h"
#include "game/popups/ui_slide_in.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInOfferPayoutHelper : public UISlideIn {
  public:
    engine::Ref<engine::ui::Label> _price;

    void Awake() override;
    void SetupSlideInOffer(int sum);

  protected:
    void ReserveTextRoom() override;
};
