#pragma once
// The gift-video popup: its button plays the video of `rewardId`; with no video ready it says so itself,
// also over the game-over screen, and closes.
#include "engine/scene/fields.h"
#include "game/run/game_neighbours.h"
#include "game/ui/ui_base_screen.h"

class WatchFreeViewPopup : public UIBaseScreen {
    ENGINE_MESSAGES(WatchFreeViewPopup, UIBaseScreen, OnFreeViewClick, CloseAccount)
  public:
    // The gift video's reward id; nothing assigns another.
    static inline int rewardId = 0;

    void OnFreeViewClick();
    // Bound to a button of the layout; it does nothing.
    void CloseAccount() {}

  private:
    GameNeighbours neighbours_;
};
