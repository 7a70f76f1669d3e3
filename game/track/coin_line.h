#pragma once
// A straight row of coins along the line's forward direction, borrowed from the coin pool while its
// chunk is laid. A line above the top level registers with the CoinLineManager.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_object.h"

class CoinLineManager;
class CoinPool;

class CoinLine : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    float length = 100.0f;
    float coinSpacing = 15.0f;
    float topLevelHight = 70.0f;

    const std::vector<engine::Ref<TrackObject>>& activeCoins() const { return activeCoins_; }

    void Awake() override;
    // Makes room for a full row of coins in the list and among the line's children, so that laying it
    // allocates nothing; the track calls it for every chunk before a run, and Awake again for lines made
    // later. Calling it again costs nothing.
    void ReserveRow();
    // Raises each placed coin's deactivation and returns it to the pool.
    void RemoveCoins();
    // Shows or hides the placed coins' renderers; only coins still to collect are shown.
    void ToggleCoinVisibility(bool active);

  private:
    void OnTrackObjectActivate();
    void OnTrackObjectDeactivate();
    bool AboveTopLevel() const;

    std::vector<engine::Ref<TrackObject>> activeCoins_;
    engine::Ref<CoinPool> coinPool_;
    engine::Ref<CoinLineManager> coinLineManager_;
};
