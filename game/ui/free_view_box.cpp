/*
 * Registers FreeViewBox with the field system, listing no fields.
 */
#include "game/ui/free_view_box.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(FreeViewBox);
