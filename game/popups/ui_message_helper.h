#pragma once
// The centre-message label over the screens. Declared with what the screen framework calls; the messages
// themselves come with the slide-ins.
#include "engine/core/component.h"

class UIMessageHelper : public engine::Behaviour {
  public:
    // Hides the centre message label.
    virtual void DisableShowLabel();
};
