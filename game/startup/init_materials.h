#pragma once
// On objects whose renderers hold theme or gold-glow materials: asks InitAssets to swap them for copies
// when the object starts.
#include "engine/core/component.h"

class InitMaterials : public engine::Behaviour {
  public:
    void Start() override;
};
