#include "game/ui/hidden_secret_button.h"

#include "engine/scene/fields.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(HiddenSecretButton, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, functionName,
              tabs);

// The count never decays: any three clicks open the popup.
void HiddenSecretButton::OnClick() {
    if (++tabs < 3) return;
    tabs = 0;
    if (UIScreenController* controller = UIScreenController::Instance()) controller->PushPopup(functionName);
}
