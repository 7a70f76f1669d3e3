#pragma once
// The run-start buttons: the front screen's start button and the game-over screen's restart.
#include "engine/util/enum_table.h"
#include "game/ui/ui_basic_button.h"

#define UI_GAME_MESSAGES(X) X(_notSet, 0) X(StartNewRun, 1) X(RestartFromPause, 2)
ENGINE_ENUM(UIGameMessage, UI_GAME_MESSAGES);

class UIButtonGame : public UIBasicButton {
  public:
    using GameMessage = UIGameMessage;

    GameMessage messageType = GameMessage::_notSet;

    // Only StartNewRun acts.
    void Send() override;
};

class UIGameOverScreenButton : public UIButtonGame {
  public:
    // Restarts an endless run rather than a race.
    bool endless = true;

    void Send() override;
};
