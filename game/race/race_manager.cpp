#include "game/race/race_manager.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(RaceManager);

RaceManager* RaceManager::Instance() {
    return CachedInstance<RaceManager>();
}

void RaceManager::AddHandle(PClient::SingleRaceHandleData::Type /*type*/) {
    // TODO(race): the race mode records the node.
}

void RaceManager::HandleFinishRace() {
    // TODO(race): the race mode's finish.
}

void RaceManager::ClearOtherCharacter() {
    // TODO(race): the race mode's opponents.
}
