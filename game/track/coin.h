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
    void NotifyPickup(PickupParticles& particles) override;

  private:
    engine::Ref<Character> character_;
    engine::Ref<engine::Transform> pivot_;
    glm::vec3 initialPivotPosition_{0.0f};
    glm::vec3 initialGlowPosition_{0.0f};
};
