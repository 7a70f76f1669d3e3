#include "game/ui/ui_button_change_screen.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIButtonChangeScreen, trigger, screenChangeType, ScreenNameToOpen, target, functionName,
              useSend);

void UIButtonChangeScreen::SetScreenNameAndDoNotUseSendMessage(const std::string& sendScreenNameToOpen) {
    ScreenNameToOpen = sendScreenNameToOpen;
    useSend = false;
}

// TODO(screens): the message of the change type, and the send.
void UIButtonChangeScreen::Awake() {}
void UIButtonChangeScreen::Send() {}
