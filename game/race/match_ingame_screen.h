#pragma once
// The race's in-run screen ("MatchIngameUI"). Declared with what the runner calls.
#include "engine/core/component.h"

class MatchIngameScreen : public engine::Behaviour {
  public:
    // Ends a running energy sprint; nothing when none runs.
    virtual void EndEnergySprint();
};
