#pragma once
// A power-up spawn point: one hidden pickup object of each kind, of which the placement shows at most one.
// The randomizer pass resolves spawn points last, nearest first.
#include "game/track/randomizer.h"

class SpawnUpgrade : public Randomizer {
  public:
    engine::Ref<engine::GameObject> doubleScoreMultiplier;
    engine::Ref<engine::GameObject> flypackPickup;
    engine::Ref<engine::GameObject> magnetBooster;
    engine::Ref<engine::GameObject> hhelmet;
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> mysteryBox;

    // Until the power-up placement is built, a spawn point offers nothing: every kind stays off.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
