#include "game/ui/ui_button_sender.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIButtonSender, trigger);

// TODO(screens): the triggers.
void UIButtonSender::OnClick() {}
void UIButtonSender::OnHover(bool /*isOver*/) {}
void UIButtonSender::OnPress(bool /*isPressed*/) {}
void UIButtonSender::Send() {}
void UIButtonSender::Send(bool /*isPressed*/) {}
