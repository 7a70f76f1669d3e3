#pragma once
// One slot of the in-run power-up bars: the icon of a running power-up and a bar of its time left. While
// it shows the double multiplier it makes the HUD's multiplier label pulse green.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/color.h"
#include "game/run/active_prop.h"

namespace engine {
class GameObject;
namespace ui {
class ProgressBar;
class Sprite;
}  // namespace ui
}  // namespace engine

class IngameScreen;

class UIPowerupHelper : public engine::Behaviour {
  public:
    enum class FadeTarget { white = 0, green = 1, darkgreen = 2, none = 3 };

    // Designer fields.
    engine::Ref<engine::ui::ProgressBar> slider;
    engine::Ref<engine::ui::Sprite> sliderBG;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Sprite> iconBG;
    engine::Ref<engine::GameObject> container;

    void SetPowerupSlot(const ActiveProp& powerup);
    void setContainerPosition(float x, float y, float z);
    // The icon background's height, and its width less 5.
    float getSliderHeight() const;
    float getSliderWidth() const;
    // Resets the multiplier label when this slot shows the double multiplier.
    void HidePowerupSlot();
    PropType shownType() const { return _powerup.type; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    ActiveProp _powerup;
    engine::Ref<IngameScreen> _ingameScreen;
    float sliderSteps = 0;
    engine::Color originalColor{1.0f, 0.8588235f, 0.0f, 1.0f};
    FadeTarget currentFadeTarget = FadeTarget::none;
    FadeTarget oldFadeTarget = FadeTarget::none;
    float lerpTime = 1;
    bool inverse = false;
    engine::Color storedColor;
};
