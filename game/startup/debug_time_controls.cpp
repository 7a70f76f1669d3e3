/*
 * Holds just the component's field list, which names no fields.
 */
#include "game/startup/debug_time_controls.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(DebugTimeControls);
