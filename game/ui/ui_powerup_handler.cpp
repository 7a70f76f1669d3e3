#include "game/ui/ui_powerup_handler.h"

#include "engine/scene/fields.h"
#include "game/ui/ui_powerup_helper.h"

ENGINE_FIELDS(UIPowerupHandler, PowerupPrefab);

// TODO(power-up bars): the handler's frame step.
float UIPowerupHandler::getSliderHights(int index, const UIPowerupHelper& slot) const {
    return static_cast<float>(index) * slot.getSliderHeight();
}
void UIPowerupHandler::Update() {}
