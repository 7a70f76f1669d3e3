/*
 * Registers the celebration stage on waking through FirstAwakeInstance, which also answers
 * Instance, so callers must handle null before then.
 */
#include "game/popups/ui_celebrate_controller.h"

#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "game/common/first_awake_instance.h"

ENGINE_FIELDS(UICelebrateController);

UICelebrateController* UICelebrateController::Instance() {
    return FirstAwakeInstance<UICelebrateController>::Get();
}

void UICelebrateController::Awake() {
    FirstAwakeInstance<UICelebrateController>::Claim(this);
}
