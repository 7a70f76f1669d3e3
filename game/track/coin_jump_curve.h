#pragma once
// Coins along the arc of the runner's jump, so that a jump from the arc's spot collects them all. The
// arc is laid for the level speed and spread again over its whole length when the speed changes.
#include <cstddef>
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
    // Makes room for the arc laid at the fastest speed of the speed profiles, in the list and among the
    // arc's children, so that laying it at any speed allocates nothing; the track calls it for every chunk
    // before a run, and Awake again for arcs made later. Calling it again costs nothing.
    void ReserveArc();
    // Room for `arcs` more arcs among those that hear the speed, made by the track before a run.
    static void ReserveSpeedListeners(std::size_t arcs);

  private:
    void OnTrackObjectActivate();
    void OnTrackObjectDeactivate();
    void Respread(float speed);
    static void RespreadArcsOf(const Game* game, float speed);
    float JumpHeight() const;
    // How many coins the arc lays at forward speed `speed` (one more for the steps added up in floats).
    std::size_t CoinsAt(float speed) const;

    int activation_ = 0;
    std::vector<engine::Ref<TrackObject>> coins_;
    engine::Ref<Game> game_;
    engine::Ref<Character> character_;
};
