#pragma once
// The in-run power-up slide-in; declared with what the runner's sounds listen to.
#include "engine/core/event.h"

class SlideinPowerupHelper {
  public:
    // Raised when a score booster is activated.
    static inline engine::Event<> OnScoreBoostActivated;
};
