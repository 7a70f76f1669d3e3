#include "game/popups/ui_celebrate_controller.h"

#include "engine/core/object.h"
#include "engine/core/singletons.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(UICelebrateController);

namespace {

engine::Ref<UICelebrateController>& TheInstance() {
    static engine::Ref<UICelebrateController> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

UICelebrateController* UICelebrateController::Instance() {
    return TheInstance().get();
}

void UICelebrateController::Awake() {
    if (!TheInstance()) TheInstance().Reset(this);
}
