#pragma once
// The pause screen's resume button: grey with a wait caption while the application has just come back
// from the background, green with the resume caption once a second of real time has passed.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Label;
}

class UIButtonOverlayOff;

class ResumeButtonHelper : public engine::Behaviour {
  public:
    static constexpr float MIN_WAIT_TIME = 1.0f;
    static constexpr float MAX_WAIT_TIME = 5.0f;

    // Designer fields.
    engine::Ref<engine::ui::Label> label;

    void EnableButton();
    void DisableButton();
    bool isButtonEnabled() const { return buttonEnabled; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  protected:
    bool buttonEnabled = true;
    engine::Ref<UIButtonOverlayOff> overlay_;
    engine::Coroutine waiting_;
};
