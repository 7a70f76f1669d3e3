#pragma once
// The continue offer after a death: a ten-second clock, a key button and a video button laid out by the
// price and a ready video, and a give-up button. The clock runs on game time and gives the offer up when it
// runs out.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class GameObject;
}
class SaveMeAnimateClock;

class SaveMePopup : public UIBaseScreen {
  public:
    static constexpr float ANIMATION_DURATION = 10.0f;
    // The clock ends once it is this far below zero, so "0" shows for a while.
    static constexpr float kGiveUpAt = -0.2f;

    engine::Ref<SaveMeAnimateClock> saveMeAnimateClock;
    engine::Ref<engine::GameObject> WatchVideoBtn;
    engine::Ref<engine::GameObject> UseKeysBtn;

    float timeLeft = ANIMATION_DURATION;
    glm::vec3 watchVideoOriginePos{0};
    glm::vec3 useKeyOriginePos{0};

    float getAnimationTimeLeft() const { return timeLeft; }
    float getAnimationDuration() const { return ANIMATION_DURATION; }
    engine::Routine startClockAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void GainFocus() override;
    void LooseFocus() override;

  private:
    void LayOutButtons();

    engine::Coroutine clock_;
};
