#pragma once
// The runner's random idle clips while the menu is shown.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
}

class TopMenuAnimations : public engine::Behaviour {
  public:
    bool isPlay = false;         // the idle clips keep playing while true
    float animationTime = 0.0f;  // time of the current idle clip
    engine::Ref<engine::Animation> characterAnimation;

    virtual void StartPlayIdleRummagesAnimation();
    virtual void StopPlayIdleRummagesAnimation();
};
