#pragma once
// One slot of the in-run power-up bars: the icon of a running power-up and a bar of its time left. While
// it shows the double multiplier it makes the HUD's multiplier label pulse green.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/color.h"
#include "game/run/active_prop.h"
#include "game/run/game_neighbours.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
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

    // One fade of the multiplier pulse takes 1 / kPulseRate seconds of game time.
    static constexpr float kPulseRate = 8.2343f;

    void SetPowerupSlot(const ActiveProp& powerup);
    void setContainerPosition(float x, float y, float z);
    // The icon background's height, and its width less 5.
    float getSliderHeight() const;
    float getSliderWidth() const;
    // Resets the multiplier label when this slot shows the double multiplier.
    void HidePowerupSlot();
    PropType shownType() const { return _powerup.type; }
    FadeTarget fadeTarget() const { return currentFadeTarget; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // One step of the green pulse on the HUD's multiplier label.
    void PulseMultiplier(bool inverse);
    // The multiplier label back to the booster's colour or its own.
    void ReturnToNormal();
    void ShowIcon(PropType type);
    float DurationOf(PropType type);
    engine::ui::Label* MultiplierLabel();
    IngameScreen* Hud();

    ActiveProp _powerup;
    engine::Ref<IngameScreen> _ingameScreen;
    float sliderSteps = 0;
    engine::Color originalColor{1.0f, 0.8588235f, 0.0f, 1.0f};
    std::array<engine::Color, 3> colorTargets{
        engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
        engine::Color{149.0f / 255.0f, 192.0f / 255.0f, 34.0f / 255.0f, 1.0f},
        engine::Color{84.0f / 255.0f, 118.0f / 255.0f, 64.0f / 255.0f, 1.0f}};
    FadeTarget currentFadeTarget = FadeTarget::none;
    FadeTarget oldFadeTarget = FadeTarget::none;
    float lerpTime = 1;
    bool inverse = false;
    engine::Color storedColor;

  private:
    // The duration is read once per type shown: the tier does not change during a run, and a type with
    // no durations is reported by the profile on every read.
    PropType durationType_ = PropType::_notset;
    float duration_ = 0;
    std::vector<PropType> reportedWithoutRow_;
    GameNeighbours neighbours_;
};
