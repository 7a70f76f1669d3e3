#pragma once
// The endless mode: its run intro (statistics reset, track laid, camera pan, chaser intro) and its part
// of the menu staging.
#include "game/run/base_game_manager.h"

class EndlessManager : public BaseGameManager {
  public:
    // The scene's endless manager, found by type on first use and cached; null while there is none.
    static EndlessManager* Instance();

    engine::Routine TopMenu() override;
    void StartNewGame() override;
    engine::Routine Intro() override;
};
