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
    SetEnabled(false);
}

void PickupRotate::OnTrackObjectActivate() {
    z_ = transform()->position().z;
    SetEnabled(true);
}

void PickupRotate::OnEnable() {
    if (CoinPool* pool = CoinPool::Instance()) pool->AddRotatingPickup(*this);
}

void PickupRotate::OnDisable() {
    if (CoinPool* pool = CoinPool::Instance()) pool->RemoveRotatingPickup(*this);
}

void PickupRotate::PhasedRotate() {
    if (engine::Transform* model = target.get()) TurnTo(*model, engine::Time::time());
}

void PickupRotate::TurnTo(engine::Transform& model, float time) const {
    const float degrees = time * speed + z_ * rotatePhase;
    model.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}
