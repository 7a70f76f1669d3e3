#include "game/ui/quit_popup.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(QuitPopup, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, quitLabel,
              returnLabel);

// TODO(screens): the localised labels and the two choices.
void QuitPopup::Init() {
    UIBaseScreen::Init();
}
void QuitPopup::OnQuitPressed(engine::GameObject* /*sender*/) {}
void QuitPopup::OnReturnPressed(engine::GameObject* /*sender*/) {}
