#include "game/ui/game_over_screen.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(GameOverScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton);

void GameOverScreen::SetupBeforeChest() {
    // TODO(game over): the results before the celebration.
}

void GameOverScreen::SetupAfterChest() {
    // TODO(game over): bank the coins and count them up.
}
