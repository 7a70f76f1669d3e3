#include "game/ui/ui_model_controller.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(UIModelController, CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, PauseScreenAnchor,
              raceIdleClip, raceConculationClip);

UIModelController* UIModelController::Instance() {
    return CachedInstance<UIModelController>();
}
