#include "game/ui/ui_button_message_center.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIButtonMessageCenter, trigger, functionName, target);

// TODO(screens): the send.
void UIButtonMessageCenter::Send() {}
