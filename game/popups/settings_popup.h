#pragma once
// The settings popup. Declared with the two flags the pause and game-over screens keep for it; the popup
// itself comes with the popups.
class SettingsPopup {
  public:
    // Set while the pause screen, respectively the game-over screen, is enabled.
    static inline bool IsInPause = false;
    static inline bool IsInGameOver = false;
};
