#pragma once
// Shows one of its own children, drawn uniformly, each time its chunk is laid.
#include "game/track/randomizer.h"

class RandomizerOne : public Randomizer {
  public:
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
