/*
 * Gives access to the front screen through the shared CachedInstance lookup.
 */
#include "game/ui/main_screen.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(MainScreen);

MainScreen* MainScreen::instance() {
    return CachedInstance<MainScreen>();
}
