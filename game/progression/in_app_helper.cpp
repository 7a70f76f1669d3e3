/*
 * Registers the first helper to wake and, in Start, copies its sound to the purchase service.
 */
#include "game/progression/in_app_helper.h"

#include "engine/audio/audio_clip_field.h"
#include "game/common/first_awake_instance.h"
#include "game/progression/in_app_manager.h"

ENGINE_FIELDS(InAppHelper, purchaseSuccessSound);

InAppHelper* InAppHelper::Instance() {
    return FirstAwakeInstance<InAppHelper>::Get();
}

void InAppHelper::Awake() {
    FirstAwakeInstance<InAppHelper>::Claim(this);
}

void InAppHelper::Start() {
    // Asking for the service also creates it when needed; without a world the sound is not handed
    // over.
    if (InAppManager* service = InAppManager::instance())
        service->purchaseSuccessSound = purchaseSuccessSound;
}
