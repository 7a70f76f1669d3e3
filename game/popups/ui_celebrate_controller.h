#pragma once
// Marks the scene's celebration stage; the first one to wake is the instance.
#include "engine/core/component.h"

class UICelebrateController : public engine::Behaviour {
  public:
    // Null until one wakes.
    static UICelebrateController* Instance();

    void Awake() override;
};
