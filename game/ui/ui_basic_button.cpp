/*
 * Maps each click, hover and press notification to one trigger value and calls the virtual Send
 * only when the configured trigger matches it.
 */
#include "game/ui/ui_basic_button.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIBasicButton, trigger);

void UIBasicButton::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void UIBasicButton::OnHover(bool isOver) {
    if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

void UIBasicButton::OnPress(bool isPressed) {
    if (trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease)) Send();
}

void UIBasicButton::Send() {}
