#include "game/ui/top_menu_animations.h"

#include "engine/anim/animation.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(TopMenuAnimations);

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    // TODO(run): enable, take the runner's animation player, isPlay, register the idle clips, start the idle
    // routine.
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
    isPlay = false;
    animationTime = 0.0f;
}
