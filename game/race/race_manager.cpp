#include "game/race/race_manager.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(RaceManager);

RaceManager* RaceManager::Instance() {
    return CachedInstance<RaceManager>();
}

void RaceManager::AddHandle(PClient::SingleRaceHandleData::Type /*type*/) {
    // TODO(run): the race mode records the node.
}

void RaceManager::HandleFinishRace() {
    // TODO(run): the race mode's finish.
}

void RaceManager::ClearOtherCharacter() {
    // TODO(run): the race mode's opponents.
}
