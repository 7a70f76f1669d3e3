#pragma once
// Makes a one-off burst of the emitter on its object: each time the object is switched on, the emitter
// runs for `emitSeconds`, then stops, and once its last particles have died the object switches itself
// off again, ready for the next time.
#include "engine/core/component.h"
#include "engine/core/routine.h"

class ParticleBurst : public engine::Behaviour {
  public:
    float emitSeconds = 0.15f;

    void OnEnable() override;

  private:
    engine::Routine Burst();
};
