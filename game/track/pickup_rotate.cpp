/*
 * Turns a pickup's model to an angle worked out from the clock and the pickup's z, and tells
 * whether that turn could be seen. The component sleeps after Awake until its TrackObject is
 * activated; enabling then registers it with the CoinPool and disabling takes it out. turnDue_ is
 * raised on laying and enabling and cleared by TurnTo, so the first turn is not skipped for being
 * out of view.
 */
#include "game/track/pickup_rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/track/coin_pool.h"

ENGINE_FIELDS(PickupRotate, target, speed, rotatePhase);

void PickupRotate::Awake() {
    if (TrackObject* hook = GetComponent<TrackObject>())
        hook->OnActivate.Add(this, &PickupRotate::OnTrackObjectActivate);
    if (engine::Transform* model = target.get()) KeepRenderersUnder(*model);
    SetEnabled(false);
}

// Walked by hand: a pickup first wakes in the middle of a run, where a list would take the heap.
void PickupRotate::KeepRenderersUnder(engine::Transform& node) {
    for (const auto& component : node.gameObject()->components())
        if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get())) {
            // A fifth renderer raises the overflow flag, and TurnCanShow then answers true
            // throughout, so a renderer that was not kept cannot leave a visible model standing
            // still.
            if (kept_ == kSeenRenderers) {
                rendererOverflow_ = true;
                return;
            }
            renderers_[kept_++].Reset(renderer);
        }
    for (engine::Transform* child : node.children()) KeepRenderersUnder(*child);
}

void PickupRotate::OnTrackObjectActivate() {
    z_ = transform()->position().z;
    turnDue_ = true;
    SetEnabled(true);
}

void PickupRotate::OnEnable() {
    turnDue_ = true;
    if (CoinPool* pool = CoinPool::Instance()) pool->AddRotatingPickup(*this);
}

void PickupRotate::OnDisable() {
    if (CoinPool* pool = CoinPool::Instance()) pool->RemoveRotatingPickup(*this);
}

void PickupRotate::PhasedRotate() {
    if (engine::Transform* model = target.get()) TurnTo(*model, engine::Time::time());
}

void PickupRotate::TurnTo(engine::Transform& model, float time) {
    // At time 2 with speed 180, z 100 and phase 0.9 this is 360 + 90 = 450 degrees, which looks
    // like 90.
    const float degrees = time * speed + z_ * rotatePhase;
    model.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    turnDue_ = false;
}

bool PickupRotate::TurnCanShow() const {
    if (turnDue_ || rendererOverflow_) return true;
    for (const engine::Ref<engine::Renderer>& renderer : renderers_)
        if (const engine::Renderer* r = renderer.get(); r && r->isVisible()) return true;
    return false;
}
