#pragma once
// The front screen. Declared with what the run intro writes; the screen itself comes with the screens.
#include "engine/core/component.h"
#include "engine/util/clock.h"

class MainScreen : public engine::Behaviour {
  public:
    // The scene's front screen, found by type on first use and cached; null while there is none.
    static MainScreen* instance();

    // Local date and time at which the last run intro began.
    engine::DateTime prePlayTime{};
};
