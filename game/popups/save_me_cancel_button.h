#pragma once
// The give-up button of the continue offer. Declared with what the back key calls; the button itself
// comes with the save-me popup.
#include "engine/core/component.h"

class SaveMeCancelButton : public engine::Behaviour {
  public:
    // Gives up the continue: closes the front popup, skips the revive and resets the continue's price.
    static void CloseSaveMe();
};
