// The controller's screen-stack verbs used before the screen framework exists.
#include "game/ui/ui_screen_controller.h"

// The popup queue comes with the screen framework.
void UIScreenController::QueueChest() {}

// Without a screen stack nothing is on top.
std::string UIScreenController::GetTopScreenName() const {
    return {};
}
