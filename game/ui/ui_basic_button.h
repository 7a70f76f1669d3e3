#pragma once
// The base of the buttons that act through Send: which UI notification fires it is designer-set.
#include "engine/core/component.h"
#include "engine/util/enum_table.h"

#define UI_BUTTON_TRIGGERS(X) X(OnClick, 0) X(OnMouseOver, 1) X(OnMouseOut, 2) X(OnPress, 3) X(OnRelease, 4)
ENGINE_ENUM(UIButtonTrigger, UI_BUTTON_TRIGGERS);

class UIBasicButton : public engine::Behaviour {
  public:
    using Trigger = UIButtonTrigger;

    Trigger trigger = Trigger::OnClick;

    // The UI toolkit's notifications.
    virtual void OnClick();
    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    // The button's action; nothing in the base.
    virtual void Send();

    ENGINE_MESSAGES(UIBasicButton, engine::Behaviour, OnClick, OnHover, OnPress)
};
