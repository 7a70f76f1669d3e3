#include "game/race/match_ingame_screen.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(MatchIngameScreen);

void MatchIngameScreen::EndEnergySprint() {
    // TODO(race): energy - 1, sprint off, Character.HandleSprintEnd.
}
