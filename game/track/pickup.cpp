/*
 * Keeps a pickup's mesh, glow, collider and canPickup flag in step as its chunk is laid or
 * released and as it is touched. Awake ties OnActivate and OnDeactivate to the TrackObject's
 * events, while Activate and Deactivate also switch the whole object.
 */
#include "game/track/pickup.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/track/glow.h"

ENGINE_FIELDS(IPickup, pickupCollider, meshRenderer, glow);

void IPickup::Awake() {
    TrackObject* hook = GetComponent<TrackObject>();
    if (!hook) hook = gameObject()->AddComponent<TrackObject>();
    hook->OnActivate.Add(this, &IPickup::OnActivate);
    hook->OnDeactivate.Add(this, &IPickup::OnDeactivate);
}

void IPickup::Activate() {
    gameObject()->SetActive(true);
    if (engine::Collider* collider = pickupCollider.get()) collider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::Deactivate() {
    SetVisible(false);
    gameObject()->SetActive(false);
    canPickup = false;
}

// Turns the collider back on because NotifyPickup switches it off on collection; without this a
// pickup laid again would show but could not be touched.
void IPickup::OnActivate() {
    if (engine::Collider* collider = pickupCollider.get()) collider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

// Leaves the collider as it is: a cleared canPickup already makes the derived NotifyPickup methods
// return early.
void IPickup::OnDeactivate() {
    SetVisible(false);
    canPickup = false;
}

void IPickup::NotifyPickup(PickupParticles& /*particles*/) {
    if (engine::Collider* collider = pickupCollider.get()) collider->SetEnabled(false);
    SetVisible(false);
    canPickup = false;
}

void IPickup::SetVisible(bool visible) {
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->SetEnabled(visible);
    if (Glow* shine = glow.get()) shine->SetVisible(visible);
}
