#include "game/ui/pause_screen.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(PauseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);

bool PauseScreen::IsWaiting() const {
    // TODO(pause): true while the resume countdown runs.
    return false;
}
