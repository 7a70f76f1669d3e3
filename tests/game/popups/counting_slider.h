#pragma once
// A slide-in controller that only counts the net-error notices asked of it.
#include "game/popups/ui_slider_in_controller.h"

namespace PopupTesting {

class CountingSlider : public UISliderInController {
  public:
    int netErrors = 0;
    void OnNetErrorPickedUp() override { ++netErrors; }
};

}  // namespace PopupTesting
