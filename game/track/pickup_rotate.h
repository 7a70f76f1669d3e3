#pragma once
// Spins a pickup's model about the vertical axis, phased by the pickup's distance along the track so that
// a row of coins turns like a travelling wave. The coin pool's loop turns every enabled one each frame.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_object.h"

namespace engine {
class Transform;
}

class PickupRotate : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    engine::Ref<engine::Transform> target;
    float speed = 180.0f;      // degrees per second
    float rotatePhase = 0.9f;  // degrees per unit of track distance

    // The pickup's world z when it was last activated.
    float Z() const { return z_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The angle comes from the clock, so a second call in the same frame changes nothing.
    void PhasedRotate();
    // The same for the clock at `time`, with the target known to live.
    void TurnTo(engine::Transform& model, float time) const;
    void DelegateComponentOne(bool visible) { SetEnabled(visible); }

  private:
    void OnTrackObjectActivate();
    float z_ = 0.0f;
};
