#pragma once
// A coin: counted into the run's statistics when touched, with the coin sound and flash. Placers borrow
// coins from the coin pool; the coin magnet pulls the pivot toward the runner.
#include <glm/vec3.hpp>

#include "game/track/pickup.h"

class Character;

namespace engine {
class Transform;
}

class Coin : public IPickup {
  public:
    engine::Transform* PivotTransform() const { return pivot_.get(); }

    void Awake() override;
    // Also puts the pivot (and the glow) back where they were when the coin woke.
    void OnActivate() override;
    // Also takes up the spin a pickup stopped.
    void Activate() override;
    // Also stops the coin's spin: hidden until it is laid again, turning it would only cost its renderers
    // a placing each frame.
    void NotifyPickup(PickupParticles& particles) override;

  private:
    bool spinStopped_ = false;  // by the last pickup, not yet taken up again
    engine::Ref<Character> character_;
    engine::Ref<engine::Transform> pivot_;
    glm::vec3 initialPivotPosition_{0.0f};
    glm::vec3 initialGlowPosition_{0.0f};
};
