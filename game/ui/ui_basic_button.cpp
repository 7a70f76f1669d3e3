#include "game/ui/ui_basic_button.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIBasicButton, trigger);

// TODO(screens): the triggers.
void UIBasicButton::OnClick() {}
void UIBasicButton::OnHover(bool /*isOver*/) {}
void UIBasicButton::OnPress(bool /*isPressed*/) {}
void UIBasicButton::Send() {}
