#include "game/ui/pause_screen.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/ui/resume_button_helper.h"

ENGINE_FIELDS(PauseScreen, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, resumeButtonLabel,
              resumeBtnHelper);

// TODO(pause): the pause screen's behaviour.
bool PauseScreen::IsWaiting() const {
    return false;
}
void PauseScreen::Show() {
    UIBaseScreen::Show();
}
void PauseScreen::Awake() {}
void PauseScreen::OnEnable() {}
void PauseScreen::OnDisable() {}
