#pragma once
// A button base of its own whose press trigger sends both the press and the release.
#include "engine/core/component.h"
#include "game/ui/ui_basic_button.h"

class UIButtonSender : public engine::Behaviour {
  public:
    using Trigger = UIButtonTrigger;

    Trigger trigger = Trigger::OnClick;

    virtual void OnClick();
    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    virtual void Send();
    virtual void Send(bool isPressed);

    ENGINE_MESSAGES(UIButtonSender, engine::Behaviour, OnClick, OnHover, OnPress)
};
