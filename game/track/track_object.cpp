/*
 * Registers the hook component with no designer fields of its own.
 */
#include "game/track/track_object.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(TrackObject);
