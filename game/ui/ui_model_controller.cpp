#include "game/ui/ui_model_controller.h"

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/common/cached_instance.h"
#include "game/runner/character_model.h"

ENGINE_FIELDS(UIModelController::LPRS, local_characterScreen_position, local_motoScreen_position,
              local_position, local_rotate, local_scale, local_characteScreen_scale, local_motoScreen_scale);
ENGINE_FIELDS(UIModelController, CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, TutorialPopupAnchor,
              PauseScreenAnchor, ModelPrefab, characterPRS, motoPRS, characterUnlockPRS, motoUnlockPRS,
              celebrationHighScorePRS, highScoreStartAnimationClip, highScoreAnimationClips, raceIdleClip,
              raceConculationClip);

UIModelController* UIModelController::Instance() {
    return CachedInstance<UIModelController>();
}

engine::GameObject* UIModelController::ShowCharacterInCelebration(Characters::CharacterType charType,
                                                                  int themeIndex, ModelScreen screen) {
    isShownInCelebrate = true;
    return _ActivateModel(charType, themeIndex, screen);
}

void UIModelController::ActivateCelebrationHelmWithStripes(const std::string& moto, ModelScreen) {
    isShownInCelebrate = true;
    currentCelebrateMoto = moto;
}

void UIModelController::DeactivateCelebrationPopupModels() {
    isPlaying = false;
    isShownInCelebrate = false;
}

void UIModelController::ClearTutorialPopup() {}

void UIModelController::ClearModels() {}

engine::GameObject* UIModelController::_ActivateModel(Characters::CharacterType, int, ModelScreen screen) {
    _currentActivatedScreenModel = screen;
    return nullptr;
}
