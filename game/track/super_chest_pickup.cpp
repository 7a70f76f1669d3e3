/*
 * Hooks onto the object's TrackObject, adding one if it is missing, so that its activation sets
 * canPickup.
 */
#include "game/track/super_chest_pickup.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SuperChestPickup);

void SuperChestPickup::Awake() {
    TrackObject* hook = GetComponent<TrackObject>();
    if (!hook) hook = gameObject()->AddComponent<TrackObject>();
    hook->OnActivate.Add(this, &SuperChestPickup::OnTrackObjectActivate);
}
