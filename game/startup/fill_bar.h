#pragma once
// A horizontal bar filled from the left by `fillAmount` (0..1), centred across the screen `bottom` virtual
// units above its lower edge; drawn through the render overlay each frame.
#include "engine/core/component.h"
#include "engine/util/color.h"

class FillBar : public engine::Behaviour {
  public:
    float fillAmount = 0.0f;
    int width = 400;
    int height = 16;
    int bottom = 80;
    int depth = 10;
    engine::Color color = engine::Color::white;
    engine::Color backColor{0.0f, 0.0f, 0.0f, 0.5f};

    // Out-of-range amounts are clamped to 0..1.
    void SetFillAmount(float amount);

    void LateUpdate() override;
};
