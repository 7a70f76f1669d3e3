#include "game/progression/in_app_helper.h"

#include "engine/core/singletons.h"
#include "engine/audio/audio_clip_field.h"
#include "game/progression/in_app_manager.h"

ENGINE_FIELDS(InAppHelper, purchaseSuccessSound);

namespace {

engine::Ref<InAppHelper>& Claimed() {
    static engine::Ref<InAppHelper> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

}  // namespace

InAppHelper* InAppHelper::Instance() {
    return Claimed().get();
}

void InAppHelper::Awake() {
    if (!Claimed()) Claimed().Reset(this);
}

void InAppHelper::Start() {
    if (InAppManager* service = InAppManager::instance())
        service->purchaseSuccessSound = purchaseSuccessSound;
}
