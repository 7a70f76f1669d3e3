/*
 * Shows the brag notice with two fixed localised lines, using UISlideIn for the movement and
 * timing.
 */
#include "game/popups/ui_slide_in_brag.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/startup/strings.h"

ENGINE_FIELDS(UISlideInBrag, posOff, posOn, firstLine, secondLine);

void UISlideInBrag::SetupSlideInBrag() {
    Activate();
    if (firstLine) firstLine->text = Strings::Get(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE);
    if (secondLine) secondLine->text = Strings::Get(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE);
    SlideIn(nullptr);
}

// Called from the base's preload; the texts are fixed, so their own sizes replace the general text
// room.
void UISlideInBrag::ReserveTextRoom() {
    ReserveText(firstLine, Strings::Get(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE).size());
    ReserveText(secondLine, Strings::Get(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE).size());
}
