/*
 * Decides which power-up, if any, each spawn point shows. The constructor fills the weights and
 * minimum distances from the upgrade rows, Restart sets the starting distances, and
 * PerformSelection makes a weighted draw for each spawn point. Two limits along z work together:
 * one shared by all kinds and one for each kind, both moved forward when a kind is chosen. Spawn
 * points therefore need to come in order of rising z, or a far one would block those before it.
 */
#include "game/track/spawn_upgrade_manager.h"

#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "game/progression/prop_type.h"
#include "game/progression/upgrades.h"
#include "game/run/game.h"
#include "game/track/spawn_upgrade.h"

namespace {

struct KindRow {
    engine::Ref<engine::GameObject> SpawnUpgrade::*object;
    PropType row;
};

// Pairs each pickup member of SpawnUpgrade with its upgrade row. The constructor copies entry i
// into pickups[i], so the two must match in length.
constexpr std::array<KindRow, 6> kKinds{{
    {&SpawnUpgrade::doubleScoreMultiplier, PropType::doubleMultiplier},
    {&SpawnUpgrade::flypackPickup, PropType::flypack},
    {&SpawnUpgrade::magnetBooster, PropType::coinmagnet},
    {&SpawnUpgrade::hhelmet, PropType::hhelmet},
    {&SpawnUpgrade::gem, PropType::gem},
    {&SpawnUpgrade::mysteryBox, PropType::chest},
}};

}  // namespace

SpawnUpgradeManager& SpawnUpgradeManager::Instance() {
    static std::unique_ptr<SpawnUpgradeManager> instance;
    // The static initialiser registers the hook once. After a reset the next call builds a new
    // manager, so a reference must not be kept across it.
    static const int resetHook = engine::Singletons::Register([] { instance.reset(); });
    (void)resetHook;
    if (!instance) instance = std::make_unique<SpawnUpgradeManager>();
    return *instance;
}

SpawnUpgradeManager::SpawnUpgradeManager() : randomGen_(engine::RandomGenerator::FromTime()) {
    if (const Game* game = Game::Instance())
        distancePerMeter_ = game->distancePerMeter;
    else
        engine::Log::Error("SpawnUpgradeManager made without a Game; distancePerMeter is 8");
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        PickupType& kind = pickups[i];
        // Set before the row lookup because PerformSelection uses this member pointer for every
        // kind, including one without a row.
        kind.ExtractObject = kKinds[i].object;
        const Upgrade* row = Upgrades::Find(kKinds[i].row);
        if (!row) {
            engine::Log::Error("SpawnUpgradeManager: no upgrade row for " +
                               std::string(engine::EnumName(kKinds[i].row)) + "; it never shows");
            continue;
        }
        kind.spawnProbability = row->spawnProbability;
        kind.spawnDistanceMin = distancePerMeter_ * static_cast<float>(row->minimumMeters);
    }
}

void SpawnUpgradeManager::Restart() {
    // At 8 units per meter the first power-up must lie beyond 2000, and each later one more than
    // 2400 past the last.
    spawnSpacing = distancePerMeter_ * 300.0f;
    spawnZ = distancePerMeter_ * 250.0f;
    // The lowest float lets every kind take part from the first draw, whatever its own minimum
    // distance.
    for (PickupType& kind : pickups) kind.spawnZ = std::numeric_limits<float>::lowest();
}

void SpawnUpgradeManager::PerformSelection(SpawnUpgrade& spawn,
                                           std::vector<engine::GameObject*>& objectsToVisit) {
    const float z = spawn.transform()->position().z;
    const PickupType* chosen = nullptr;
    if (z > spawnZ) {
        int sum = 0;
        for (const PickupType& kind : pickups)
            if (kind.spawnZ < z) sum += std::max(kind.spawnProbability, 0);
        // Over 0 .. sum - 1: a kind of weight 0 never shows, and with no weight at all nothing does.
        if (sum > 0) {
            const int draw = Random().Range(0, sum);
            int running = 0;
            for (PickupType& kind : pickups) {
                if (!(kind.spawnZ < z)) continue;
                running += std::max(kind.spawnProbability, 0);
                // With weights 10, 0 and 5 the sum is 15: draws 0 to 9 take the first kind and 10
                // to 14 the third. The eligibility test must match the one used for the sum, or
                // the draw could run past the end.
                if (running > draw) {
                    chosen = &kind;
                    kind.spawnZ = z + kind.spawnDistanceMin;
                    break;
                }
            }
            // Moves on only after a choice, so a spawn point where no kind had weight does not use
            // up the spacing.
            spawnZ = z + spawnSpacing;
        }
    }
    // Runs even when nothing was chosen, so that every pickup of a spawn point left empty is
    // switched off.
    for (const PickupType& kind : pickups) {
        engine::GameObject* object = (spawn.*kind.ExtractObject).get();
        if (!object) continue;
        if (&kind == chosen)
            objectsToVisit.push_back(object);
        else
            object->SetActive(false);
    }
}
