/*
 * Activates the unlock notice, writes the given text into its name label if present, and slides it
 * in.
 */
#include "game/popups/ui_slide_in_unlock.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInUnlock, posOff, posOn, UnlockName);

void UISlideInUnlock::SetupSlideInUnlock(const std::string& message) {
    Activate();
    if (UnlockName) UnlockName->text = message;
    SlideIn(nullptr);
}

void UISlideInUnlock::ReserveTextRoom() {
    ReserveText(UnlockName, kTextRoom);
}
