/*
 * Shows an error text by activating the notice, writing the message into its label when one is
 * set, then sliding in.
 */
#include "game/popups/ui_slide_in_error_message.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(UISlideInErrorMessage, posOff, posOn, messageLabel);

void UISlideInErrorMessage::SetupErrorMessage(const std::string& message) {
    Activate();
    if (messageLabel) messageLabel->text = message;
    SlideIn(nullptr);
}

void UISlideInErrorMessage::ReserveTextRoom() {
    ReserveText(messageLabel, kTextRoom);
}
