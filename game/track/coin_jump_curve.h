#pragma once
// Coins along the arc of the runner's jump, so that a jump from the arc's spot collects them all. The
// arc is laid for the level speed and spread again over its whole length when the speed changes.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_object.h"

class Character;
class CoinPool;
class Game;

class CoinJumpCurve : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    float curveOffset = 0.0f;
    float coinSpacing = 15.0f;
    float beginRatio = 0.0f;
    float endRatio = 1.0f;
    bool superSneakers = false;  // the spring shoes' jump height instead of the normal one

    int activation() const { return activation_; }
    const std::vector<engine::Ref<TrackObject>>& coins() const { return coins_; }
    // The point of the arc at ratio `r` (0 take-off, 1 landing) for forward speed `speed`.
    glm::vec3 ArcPoint(float r, float speed) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnTrackObjectActivate();
    void OnTrackObjectDeactivate();
    void Respread(float speed);
    float JumpHeight() const;

    int activation_ = 0;
    std::vector<engine::Ref<TrackObject>> coins_;
    engine::Ref<Game> game_;
    engine::Ref<Character> character_;
};
