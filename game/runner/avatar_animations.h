#pragma once
// The menu avatar's idle animator and eye blinker; the model forwards to them only when one is set.
#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
}

class AvatarAnimations : public engine::Behaviour {
  public:
    virtual void StartIdleAnimations(bool modelScreen);
    virtual void StartIdlePopupAnimations();
    virtual void StopIdleAnimations();
};

class AvatarEyeAnimation : public engine::Behaviour {
  public:
    // The mesh shown while the eyes are closed.
    virtual void ChangeClosedEyes(engine::MeshRenderer* closedEyes);
};
