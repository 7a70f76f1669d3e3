#include "game/ui/ui_button_game.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(UIButtonGame, trigger, messageType);
ENGINE_FIELDS(UIGameOverScreenButton, trigger, messageType, endless);

// TODO(screens): the run starts.
void UIButtonGame::Send() {}
void UIGameOverScreenButton::Send() {}
