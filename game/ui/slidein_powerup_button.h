#pragma once
// One slide-in offer button: the amount in store, a background that lights up while pressed, and a tap
// that asks its helper to spend one.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"
#include "game/progression/prop_type.h"
#include "game/run/game_neighbours.h"
#include "game/ui/ui_button_sender.h"

namespace engine {
class Collider;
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

    // Strength of the slide in and out.
    static constexpr float kSpringStrength = 10;
    // Game seconds the background takes to fade back after a release.
    static constexpr float kReleaseFadeSeconds = 0.5f;

    void Show(const glm::vec3& off, const glm::vec3& on);
    void Hide(bool instant, const glm::vec3& off);
    void UpdateAmount();
    void InitSlideinButton(SlideinPowerupHelper* helper, int index, PropType type, const glm::vec3& pos);
    // Bound to the button's press and release in the scene.
    void OnPressButton();
    void OnReleaseButton();
    void ResetPowerupButtonColor();

    void Send() override;
    // The button's own press and release light its background.
    void OnPress(bool isPressed) override;
    // Switched off (the HUD under the pause screen), a fade in progress stops: it comes back unlit.
    void OnDisable() override;

    // Whether a tap reaches it: its collider is on.
    bool tappable() const;

    int index = 0;
    PropType propType = PropType::_notset;
    bool hasInit = false;

    ENGINE_MESSAGES(SlideinPowerupButton, UIButtonSender, OnPressButton, OnReleaseButton)

  protected:
    engine::Ref<SlideinPowerupHelper> _helper;
    int _counter = 0;

  private:
    engine::Routine FadeToInactive();
    void StopFade();
    void SetTappable(bool tappable);
    void SetBackground(const engine::Color& color);
    static bool GameIsPaused();

    engine::Coroutine fade_;
    GameNeighbours neighbours_;
};
