#include "game/ui/back_btn_behaviour.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(BackBtnBehaviour, screenChangeType, ScreenNameToOpen, target, functionName);
ENGINE_FIELDS(BackBtnCelebrationScreen);

const BackBtnBehaviour::QuitHandler& BackBtnBehaviour::quitHandler() {
    // TODO(screens): made by the first ExitGame press.
    static const QuitHandler none;
    return none;
}

// TODO(screens): the back key.
void BackBtnBehaviour::Update() {}
void BackBtnBehaviour::Send() {}
void BackBtnCelebrationScreen::Update() {}
