/*
 * An empty marker component: it has no fields to list.
 */
#include "game/track/flag_object.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(FlagObject);
