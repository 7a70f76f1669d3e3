#pragma once
// The runner screen. Declared here with the answers a runner or outfit purchase gives it; the screen
// itself comes with the menus. The answers are virtual so tests can record them with a subclass.
#include "engine/core/component.h"
#include "game/progression/characters.h"

class CharacterScreenManager : public engine::Behaviour {
  public:
    // The scene's runner screen, found by type on first use and cached; nullptr (logged) when there is none.
    static CharacterScreenManager* Instance();

    // While a purchase is in progress: shows the unlocked runner or outfit and saves the profile.
    virtual void CharacterPurchaseSuccessful(Characters::CharacterType runner, int themeIndex);
    // Ends a purchase in progress.
    virtual void CharacterPurchaseFailure();
};
