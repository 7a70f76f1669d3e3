#include "game/ui/ui_button_sender.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIButtonSender, trigger);

void UIButtonSender::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void UIButtonSender::OnHover(bool isOver) {
    if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

// The press trigger reports both edges; there is no release-only trigger here.
void UIButtonSender::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress) Send(isPressed);
}

void UIButtonSender::Send() {}
void UIButtonSender::Send(bool /*isPressed*/) {}
