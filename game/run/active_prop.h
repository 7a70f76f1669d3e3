#pragma once
// One running power-up timer of the run's statistics.
#include "game/progression/prop_type.h"

struct ActiveProp {
    PropType type = PropType::_notset;
    float timeLeft = 0.0f;       // seconds
    float timeActivated = 0.0f;  // game time of activation
};
