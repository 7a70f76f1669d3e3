#pragma once
// A coin that slides toward the runner as the runner approaches, meeting it at the coin's spot. When the
// runner dies, the moving coins near it go on by themselves at the run's speed.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_object.h"

namespace engine {
class Transform;
}

class Game;

class MovingCoin : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    // Reach of ActivateAutoPilot ahead of the runner.
    static constexpr float autoPilotActivationDistance = 200.0f;

    float speed = 1.0f;  // how fast the coin closes in, as a multiple of the runner's approach

    bool autoPilot() const { return autoPilot_; }
    engine::Transform* coin() const { return coin_.get(); }
    // Every moving coin of a laid chunk.
    static const std::vector<engine::Ref<MovingCoin>>& activecoins();
    // Room for `coins` laid at once, so that laying them allocates nothing.
    static void ReserveActive(std::size_t coins);
    // Moving coins whose spot is less than autoPilotActivationDistance ahead of the runner (or behind it)
    // move on by themselves.
    static void ActivateAutoPilot();

    void Awake() override;
    void Update() override;

  private:
    void OnTrackObjectActivate();
    void OnTrackObjectDeactivate();
    // The component's own z less the runner's.
    float AheadOfRunner() const;

    engine::Ref<engine::Transform> coin_;
    glm::vec3 originePos_{0.0f};
    bool autoPilot_ = false;
    engine::Ref<Game> game_;
};
