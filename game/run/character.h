#pragma once
// The player's runner, a scene singleton. Declared here with what the missions and the track use so far;
// the runner's movement, collisions and states come with the run.
#include "engine/core/object.h"
#include "game/common/scene_singleton.h"

class TrackPiece;

class Character : public SceneSingleton<Character> {
  public:
    // Game time at which the runner entered its current lane.
    float sameLaneTimeStamp = 0.0f;

    // The laid chunk under the runner; the track clears it when it restarts.
    TrackPiece* OnTrackPiece() const { return onTrackPiece_.get(); }
    void SetOnTrackPiece(TrackPiece* piece);

  private:
    engine::Ref<TrackPiece> onTrackPiece_;
};
