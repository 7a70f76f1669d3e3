#include "game/ui/hidden_secret_button.h"

#include "engine/scene/fields.h"

ENGINE_FIELDS(HiddenSecretButton, dynamicallyLoadedElements, FooterPrefab, selectedFooterButton, functionName,
              tabs);

// TODO(screens): every third click.
void HiddenSecretButton::OnClick() {}
