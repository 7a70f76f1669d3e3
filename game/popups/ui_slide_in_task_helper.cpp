/*
 * Writes a mission's text into the notice's single line, if that label is set, and slides the
 * notice in.
 */
#include "game/popups/ui_slide_in_task_helper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInTaskHelper, posOff, posOn, line1);

void UISlideInTaskHelper::SetupSlideInTask(const std::string& message) {
    Activate();
    if (line1) line1->text = message;
    SlideIn(nullptr);
}

void UISlideInTaskHelper::ReserveTextRoom() {
    ReserveText(line1, kTextRoom);
}
