#pragma once
// The pause screen. Declared with what the screen framework asks of it; the screen itself comes with the
// pause work.
#include "game/ui/ui_base_screen.h"

class PauseScreen : public UIBaseScreen {
  public:
    // Whether the resume countdown is running: the way back to "IngameUI" is refused meanwhile.
    virtual bool IsWaiting() const;
};
