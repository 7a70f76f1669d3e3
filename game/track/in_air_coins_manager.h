#pragma once
// The winding trail of coins at flight height during a jetpack flight, laid one coin per frame and given
// back when the flight ends. The trail's coins are taken from the pool at the take-off, so that the pool
// makes none while the runner cruises.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class CoinPool;
class Flypack;
class Track;
class TrackObject;

class InAirCoinsManager : public engine::Behaviour {
  public:
    float stayInTrackDistance = 60.0f;
    float coinDistance = 30.0f;

    // Lane x over z of the last trail.
    const engine::AnimationCurve& curve() const { return curve_; }
    const std::vector<engine::Ref<TrackObject>>& coins() const { return coins_; }

    // Lays a trail from `startZ` over `length` at `height`, starting in the centre lane. A trail still
    // being laid stops where it is.
    virtual void Spawn(float startZ, float length, float height);
    // Returns the trail's coins to the pool (no deactivation) and stops laying.
    virtual void ReleaseCoins();

    // Coins in the longest trail a flight can lay: the longest jetpack time of the upgrade table at the
    // fastest level speed, over the planned flight and the track already laid ahead. 0 without a flight.
    int LongestTrailCoins() const;

    // The pool gets the longest trail's coins ready at load, so no take-off makes coins.
    void Start() override;

  private:
    void BuildCurve(float startZ, float length);
    engine::Routine PlaceCoins(float startZ, float length, float height);
    void StopPlacing();
    void TakeCoins(std::size_t count);
    // The next taken coin, or one from the pool when all are laid.
    TrackObject* PlaceCoin(CoinPool& pool, const glm::vec3& at);
    void ReturnTakenCoins();

    engine::AnimationCurve curve_;
    std::vector<engine::Ref<TrackObject>> coins_;
    std::vector<engine::Ref<engine::GameObject>> taken_;
    std::size_t nextTaken_ = 0;
    engine::Coroutine placing_;
};
