#pragma once
// A single coin at the placeholder's spot while its chunk is laid.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_object.h"

class CoinPool;

class CoinPlaceholder : public engine::Behaviour {
  public:
    using RequiredComponents = engine::Requires<TrackObject>;
    TrackObject* coin() const { return coin_.get(); }

    void Awake() override;

  private:
    void OnTrackObjectActivate();
    void OnTrackObjectDeactivate();

    engine::Ref<TrackObject> coin_;
    engine::Ref<CoinPool> coinPool_;
};
