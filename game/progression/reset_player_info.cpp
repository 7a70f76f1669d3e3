/*
 * Hands the component to the engine's field macro with no fields.
 */
#include "game/progression/reset_player_info.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(ResetPlayerInfo);
