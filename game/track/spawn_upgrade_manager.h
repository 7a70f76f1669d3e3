#pragma once
// Keeps power-ups apart along the run: a global spacing after each one, a first one only after a start
// distance, and for each kind its own minimum gap; the kind is drawn by weight among those whose gap has
// passed.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/util/random.h"

namespace engine {
class GameObject;
}

class SpawnUpgrade;

class SpawnUpgradeManager {
  public:
    struct PickupType {
        engine::Ref<engine::GameObject> SpawnUpgrade::*ExtractObject = nullptr;
        int spawnProbability = 0;
        float spawnDistanceMin = 0.0f;
        float spawnZ = 0.0f;
    };

    // Made on first use from the upgrade table and the run controller's distancePerMeter.
    static SpawnUpgradeManager& Instance();

    // The six kinds in draw order: multiplier, jetpack, magnet, helmet, key, mystery box.
    std::array<PickupType, 6> pickups;
    PickupType& doubleScoreMultiplier() { return pickups[0]; }
    PickupType& flypackPickup() { return pickups[1]; }
    PickupType& magnetBooster() { return pickups[2]; }
    PickupType& hhelmet() { return pickups[3]; }
    PickupType& gem() { return pickups[4]; }
    PickupType& mysteryBox() { return pickups[5]; }

    float spawnSpacing = 0.0f;
    float spawnZ = 0.0f;

    // The endless run's intro: the spacing and the start distance from distancePerMeter, every kind free.
    void Restart();
    // Shows at most one of the spawn point's objects (appended to `objectsToVisit`), switching off the rest.
    void PerformSelection(SpawnUpgrade& spawn, std::vector<engine::GameObject*>& objectsToVisit);

    // The draws come from `source` (null: the manager's own generator, seeded from the clock).
    void SetRandomSource(engine::IRandomSource* source) { source_ = source; }

    SpawnUpgradeManager();

  private:
    engine::IRandomSource& Random() { return source_ ? *source_ : randomGen_; }

    float distancePerMeter_ = 8.0f;
    engine::RandomGenerator randomGen_;
    engine::IRandomSource* source_ = nullptr;
};
