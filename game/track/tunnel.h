#pragma once
// A tunnel or stair volume of the track: tells the on-foot state when the runner enters and leaves it, and
// the stair's height along it. Declared with what the runner state asks of it.
#include "engine/core/component.h"

class Tunnel : public engine::Behaviour {
  public:
    // The stair's height at distance `z` from its start.
    virtual float GetYFromZ(float z) const;
    // The camera's height change at the runner's distance.
    virtual float GetDeltaY(float characterZ) const;
};
