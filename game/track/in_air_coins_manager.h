#pragma once
// The winding trail of coins at flight height during a jetpack flight, laid one coin per frame and given
// back when the flight ends.
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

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

  private:
    void BuildCurve(float startZ, float length);
    engine::Routine PlaceCoins(float startZ, float length, float height);
    void StopPlacing();

    engine::AnimationCurve curve_;
    std::vector<engine::Ref<TrackObject>> coins_;
    engine::Coroutine placing_;
};
