#pragma once
// The trigger relay: passes the contacts of the trigger collider on its object to whoever listens (the
// runner's hit volume and the coin magnets), with the other collider.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Collider;
}

class OnTriggerObject : public engine::Behaviour {
  public:
    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnExit;
    engine::Event<engine::Collider&> OnStay;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};
