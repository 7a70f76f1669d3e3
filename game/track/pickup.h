#pragma once
// Base of everything the runner collects by touching it. Shown and collectable when its chunk is laid,
// hidden when the chunk is released or the pickup is collected.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/track/glow.h"
#include "game/track/track_object.h"

class PickupParticles;

class IPickup : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    engine::Ref<engine::Collider> pickupCollider;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<Glow> glow;
    bool canPickup = false;

    // Subscribes OnActivate and OnDeactivate to the object's TrackObject, adding one when there is none.
    void Awake() override;
    // Switch the pickup's object on or off as well (the flight's and the spring jump's prepared sets).
    virtual void Activate();
    virtual void Deactivate();
    virtual void OnActivate();
    virtual void OnDeactivate();
    // What a touch does; every kind checks canPickup first. The base step hides the pickup and turns off
    // its collider.
    virtual void NotifyPickup(PickupParticles& particles);
    void SetVisible(bool visible);
};
