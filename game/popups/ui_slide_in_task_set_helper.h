#pragma once
// The slide-in notice for a finished mission set and for the daily word's reward. Declared here with the
// amount setters the profile calls before it queues the reward notice; virtual so tests can record them.
#include <cstdint>

#include "engine/core/component.h"

class UISlideInTaskSetHelper : public engine::Behaviour {
  public:
    // The amount shown with the key icon ("diamond").
    virtual void NewKeyAmount(std::int32_t amount);
    // The amount shown with the coin icon ("coins2").
    virtual void NewCoinAmount(std::int32_t amount);
};
