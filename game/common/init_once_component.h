#pragma once
// A component whose one-time set-up (Init) runs on first demand, whoever asks first.
#include "engine/core/component.h"

class InitOnceComponent : public engine::Behaviour {
  public:
    // Runs Init the first time only.
    void InitIfNeeded();

  protected:
    virtual void Init() {}

  private:
    bool _isInitialized = false;
};
