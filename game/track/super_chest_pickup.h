#pragma once
// Marks a super mystery box's object as laid. The runner collects only pickups, so this has no other
// effect; the collectable super mystery box is PickupSuperChest.
#include "engine/core/component.h"
#include "game/track/track_object.h"

class SuperChestPickup : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    bool canPickup = false;

    void Awake() override;

  private:
    void OnTrackObjectActivate() { canPickup = true; }
};
