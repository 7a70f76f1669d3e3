#pragma once
// A check box or radio button: a click flips it (in a group, only switches it on and the others of
// its group off). `activeSprite` shows while it is on; `onChange` names the toggle that changed.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {

class Widget;

class Toggle : public Behaviour {
    ENGINE_MESSAGES(Toggle, Behaviour, OnClick)
  public:
    int group = 0;  // 0: no group
    bool startsActive = false;
    bool optionCanBeNone = false;  // in a group, a click on the one that is on switches it off
    Ref<Widget> activeSprite;

    Event<Toggle*> onChange;

    bool value() const { return value_; }
    void Set(bool on);
    // The toggle of `group` that is on, or null.
    static Toggle* GetActiveToggle(World& world, int group);

    void OnClick();
    void Awake() override;

  private:
    void Show() const;
    bool value_ = false;
};

}  // namespace engine::ui
