#pragma once
// One slide-in offer button: the amount in store, a background that lights up while pressed, and a tap
// that asks its helper to spend one.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"
#include "game/progression/prop_type.h"
#include "game/ui/ui_button_sender.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

class SlideinPowerupHelper;

class SlideinPowerupButton : public UIButtonSender {
  public:
    // Designer fields.
    engine::Ref<engine::ui::Sprite> _background;
    engine::Ref<engine::ui::Label> _amount;
    engine::Ref<engine::GameObject> _model;
    engine::Color INACTIVE_BUTTON_BACKGROUND_COLOR{0.0f, 0.0f, 0.0f, 128.0f / 255.0f};
    engine::Color ACTIVE_BUTTON_BACKGROUND_COLOR{253.0f / 255.0f, 225.0f / 255.0f, 15.0f / 255.0f,
                                                 229.0f / 255.0f};

    void Show(const glm::vec3& off, const glm::vec3& on);
    void Hide(bool instant, const glm::vec3& off);
    void UpdateAmount();
    void InitSlideinButton(SlideinPowerupHelper* helper, int index, PropType type, const glm::vec3& pos);
    // Bound to the button's press and release in the scene.
    void OnPressButton();
    void OnReleaseButton();
    void ResetPowerupButtonColor();

    void Send() override;

    int index = 0;
    PropType propType = PropType::_notset;
    bool hasInit = false;

    ENGINE_MESSAGES(SlideinPowerupButton, UIButtonSender, OnPressButton, OnReleaseButton)

  protected:
    engine::Ref<SlideinPowerupHelper> _helper;
    int _counter = 0;
};
