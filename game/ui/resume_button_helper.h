#pragma once
// The pause screen's resume button: grey with a wait caption while the application has just come back
// from the background, green with the resume caption once a second of real time has passed.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/color.h"

namespace engine::ui {
class Label;
}

class UIButtonOverlayOff;

class ResumeButtonHelper : public engine::Behaviour {
  public:
    // Real seconds the button waits after the application resumes.
    static constexpr float MIN_WAIT_TIME = 1.0f;
    // Kept for the designers' reference; nothing waits this long.
    static constexpr float MAX_WAIT_TIME = 5.0f;

    // Designer fields.
    engine::Ref<engine::ui::Label> label;

    // Each acts only when the button is in the other state.
    void EnableButton();
    void DisableButton();
    bool isButtonEnabled() const { return buttonEnabled; }

    void OnApplicationPause(bool paused) override;

  protected:
    bool buttonEnabled = true;
    engine::Ref<UIButtonOverlayOff> overlay_;
    engine::Coroutine waiting_;

  private:
    // The button's overlay states, looked up on first use; null (logged once) when the object has none.
    UIButtonOverlayOff* Overlay();
    void TintFill(const engine::Color32& color);
    engine::Routine EnableAfterWait();

    bool missingOverlayLogged_ = false;
};
