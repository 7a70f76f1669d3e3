/*
 * Hands the spawn point to the shared SpawnUpgradeManager, which holds the spacing between
 * power-ups across all spawn points.
 */
#include "game/track/spawn_upgrade.h"

#include "engine/scene/fields.h"
#include "game/track/spawn_upgrade_manager.h"

ENGINE_FIELDS(SpawnUpgrade, doubleScoreMultiplier, flypackPickup, magnetBooster, hhelmet, gem, mysteryBox);

void SpawnUpgrade::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    SpawnUpgradeManager::Instance().PerformSelection(*this, objects);
}
