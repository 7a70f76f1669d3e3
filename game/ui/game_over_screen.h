#pragma once
// The endless game-over screen. Declared with what the screen framework calls; the screen itself comes
// with the game-over work.
#include "game/ui/ui_base_screen.h"

class GameOverScreen : public UIBaseScreen {
  public:
    // Shown with the run's results, before any celebration of pending rewards.
    virtual void SetupBeforeChest();
    // After the celebration closed (or at once without pending rewards): banks the run's coins and starts
    // the coin count-up.
    virtual void SetupAfterChest();
};
