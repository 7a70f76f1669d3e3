#include "game/run/character.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(Character);
