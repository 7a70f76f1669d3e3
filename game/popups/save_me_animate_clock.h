#pragma once
// The continue offer's clock: a ring drawn by fill amount and the whole seconds left under it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class SaveMeAnimateClock : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Sprite> clockSprite;
    engine::Ref<engine::ui::Label> timeLabel;

    // `amount` of the ring from 0 to 1; the label shows amount x 10 truncated toward zero.
    void FillSpriteAmount(float amount);
};
