#pragma once
// The coin and key box at the top of the shop screens. Declared with what the screens call; the box itself
// comes with the shop work.
#include "engine/core/component.h"

class CoinBoxSizer : public engine::Behaviour {
  public:
    // Called once by the screen that creates the box; funds and the offsets are not used.
    virtual void Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, float xOffset, float yOffset,
                      float zOffset);
};
