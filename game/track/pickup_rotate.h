#pragma once
// Spins a pickup's model about the vertical axis, phased by the pickup's distance along the track so that
// a row of coins turns like a travelling wave. The coin pool's loop turns the enabled ones each frame.
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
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
    void TurnTo(engine::Transform& model, float time);
    void DelegateComponentOne(bool visible) { SetEnabled(visible); }

    // Whether a drawn frame can show this frame's turn: one of the model's renderers was in view of a camera
    // last frame, or the pickup has not been turned since it was switched on or laid (it may be laid in
    // view, where its old angle would show). An unseen model keeps its angle; the clock gives it the right
    // one as soon as it comes into view.
    bool TurnCanShow() const;

  private:
    void OnTrackObjectActivate();
    void KeepRenderersUnder(engine::Transform& node);
    float z_ = 0.0f;
    bool turnDue_ = true;
    // The model's renderers, read when the pickup wakes; more than fit here and the pickup always turns.
    static constexpr std::size_t kSeenRenderers = 4;
    std::array<engine::Ref<engine::Renderer>, kSeenRenderers> renderers_;
    std::size_t kept_ = 0;
    bool rendererOverflow_ = false;
};
