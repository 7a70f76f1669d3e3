#pragma once
// A power-up spawn point: one hidden pickup object of each kind, of which the placement shows at most one.
// The randomizer pass resolves spawn points last, nearest first.
#include "game/track/randomizer.h"

class SpawnUpgrade : public Randomizer {
  public:
    static constexpr std::uint32_t kMarks = kRandomizerMark | kSpawnUpgradeMark;

    engine::Ref<engine::GameObject> doubleScoreMultiplier;
    engine::Ref<engine::GameObject> flypackPickup;
    engine::Ref<engine::GameObject> magnetBooster;
    engine::Ref<engine::GameObject> hhelmet;
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> mysteryBox;

    // Shows the kind the power-up placement chooses, if any.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};
