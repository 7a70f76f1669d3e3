#pragma once
// Reports being disabled, so a developer can find out who switches an object off.
#include "engine/core/component.h"

class StackTrace : public engine::Behaviour {
  public:
    void OnDisable() override;
};
