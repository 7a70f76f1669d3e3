#pragma once
// A progress bar shows `value` (0..1) in its foreground widget: a filled sprite's amount, or otherwise
// the widget's width (or height) as a share of its size when the bar woke. `numberOfSteps` above 1
// snaps the value to that many stops. A slider also takes presses and drags on its collider and moves
// a thumb along the bar. `onChange` runs when the value changes.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/util/enum_table.h"

namespace engine::ui {

class Widget;

#define ENGINE_UI_BAR_DIRECTIONS(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
ENGINE_ENUM(BarDirection, ENGINE_UI_BAR_DIRECTIONS);

class ProgressBar : public Behaviour {
  public:
    Ref<Widget> foreground;
    Ref<GameObject> thumb;
    BarDirection direction = BarDirection::LeftToRight;
    int numberOfSteps = 0;

    Event<ProgressBar*> onChange;

    float value() const { return value_; }
    void SetValue(float value);

    void Awake() override;

  protected:
    bool horizontal() const {
        return direction == BarDirection::LeftToRight || direction == BarDirection::RightToLeft;
    }
    bool inverted() const {
        return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
    }
    void Show();
    int fullWidth_ = 0;
    int fullHeight_ = 0;
    bool measured_ = false;

  private:
    float value_ = 1;
};

class Slider : public ProgressBar {
    ENGINE_MESSAGES(Slider, ProgressBar, OnPress, OnDrag)
  public:
    void OnPress(bool down);
    void OnDrag(glm::vec2 delta);

  private:
    void FollowTouch();
};

}  // namespace engine::ui
