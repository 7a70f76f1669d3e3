#include "game/ui/ui_model_controller.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(UIModelController, CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, PauseScreenAnchor,
              raceIdleClip, raceConculationClip);

UIModelController* UIModelController::Instance() {
    static engine::Ref<UIModelController> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (UIModelController* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<UIModelController>() : nullptr);
    return cached.get();
}
