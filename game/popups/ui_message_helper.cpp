#include "game/popups/ui_message_helper.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIMessageHelper);

void UIMessageHelper::DisableShowLabel() {
    // TODO(slide-ins): hide the label.
}
