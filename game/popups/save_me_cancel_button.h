#pragma once
// The give-up button of the continue offer. Its click counts only once the clock has run for a second.
#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"

class SaveMePopup;

class SaveMeCancelButton : public engine::Behaviour {
    ENGINE_MESSAGES(SaveMeCancelButton, engine::Behaviour, OnClick)

  public:
    // Seconds on the clock below which a tap gives up.
    static constexpr float kAcceptBelow = 9.0f;

    engine::Ref<SaveMePopup> saveMePopup;

    void OnClick();
    // Gives up the continue: closes the front popup, skips the revive and resets the continue's price.
    static void CloseSaveMe();
};
