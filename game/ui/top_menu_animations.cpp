#include "game/ui/top_menu_animations.h"

#include "engine/anim/animation.h"
#include "engine/scene/fields.h"
#include "game/runner/character_rendering.h"

ENGINE_FIELDS(TopMenuAnimations);

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    if (!characterAnimation) {
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            characterAnimation = rendering->characterAnimation;
    }
    isPlay = true;
    // TODO(screens): the idle clips and their random routine come with the front screen.
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
    isPlay = false;
    animationTime = 0.0f;
}
