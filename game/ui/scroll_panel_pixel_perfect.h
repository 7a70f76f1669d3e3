#pragma once
// Keeps a scroll view's vertical position on whole screen pixels, so its text and sprites stay crisp
// while it scrolls and after it stops. It runs after the scroll view has moved for the frame.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class ScrollView;
}

class ScrollPanelPixelPerfect : public engine::Behaviour {
  public:
    // After the scroll view's own late step.
    static constexpr int kExecutionOrder = 10;

    // Screen pixels per UI unit, read again each frame since the window can be resized.
    float pixelFactor() const { return _pixelFactor; }

    void Start() override;
    void LateUpdate() override;

  private:
    void ReadPixelFactor();

    float _pixelFactor = 1;
    engine::Ref<engine::ui::ScrollView> dragPanel;
};
