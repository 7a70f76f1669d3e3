#pragma once
// Shows one of the objects in Targets, drawn uniformly, each time its chunk is laid.
#include "game/track/randomizer.h"

class RandomizerTarget : public Randomizer {
  public:
    std::vector<engine::Ref<engine::GameObject>> Targets;

    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
