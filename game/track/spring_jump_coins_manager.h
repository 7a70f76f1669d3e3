#pragma once
// The rows of three coins along a spring jump, given back shortly after the jump.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class TrackObject;

class SpringJumpCoinsManager : public engine::Behaviour {
  public:
    const std::vector<engine::Ref<TrackObject>>& coins() const { return coins_; }

    // One row at `z`, `height` above the track, at the fixed offsets 0, 20 and 40 across.
    void placeRow(float z, float height);
    // Room for `rows` rows, so that placing them in the middle of a run allocates nothing.
    void ReserveRows(int rows);
    // Returns every placed coin to the pool (no deactivation).
    void ReleaseCoins();

  private:
    std::vector<engine::Ref<TrackObject>> coins_;
};
