/*
 * Holds an on or off value and mirrors it in a widget's alpha. OnClick decides whether a flip is
 * allowed; Set carries it out.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/widget.h"

namespace engine::ui {

ENGINE_FIELDS(Toggle, group, startsActive, optionCanBeNone, activeSprite);

void Toggle::Awake() {
    value_ = startsActive;
    Show();
}

void Toggle::Show() const {
    if (Widget* w = activeSprite.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on) {
    if (on == value_) return;
    // The others go off first, each raising its own event, while this one still reads as off.
    // Their nested calls pass false and so skip this search.
    if (on && group != 0)
        for (Toggle* other : world().FindObjectsOfType<Toggle>())
            if (other != this && other->group == group) other->Set(false);
    value_ = on;
    Show();
    onChange(this);
}

void Toggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

Toggle* Toggle::GetActiveToggle(World& world, int group) {
    for (Toggle* t : world.FindObjectsOfType<Toggle>())
        if (t->group == group && t->value()) return t;
    return nullptr;
}

}  // namespace engine::ui
