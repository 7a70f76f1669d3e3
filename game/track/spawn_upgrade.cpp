#include "game/track/spawn_upgrade.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SpawnUpgrade, doubleScoreMultiplier, flypackPickup, magnetBooster, hhelmet, gem, mysteryBox);

void SpawnUpgrade::PerformRandomizer(std::vector<engine::GameObject*>& /*objects*/) {
    for (const engine::Ref<engine::GameObject>* kind :
         {&doubleScoreMultiplier, &flypackPickup, &magnetBooster, &hhelmet, &gem, &mysteryBox})
        if (engine::GameObject* object = kind->get()) object->SetActive(false);
}
