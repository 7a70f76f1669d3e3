#pragma once
// The player's runner, a scene singleton. Declared here with what the missions and the track use so far;
// the runner's movement, collisions and states come with the run.
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/common/scene_singleton.h"

class TrackPiece;

class Character : public SceneSingleton<Character> {
  public:
    // Game time at which the runner entered its current lane.
    float sameLaneTimeStamp = 0.0f;
    // Lane: 0 left, 1 centre, 2 right.
    int trackIndex = 1;
    float jumpHeightNormal = 0.0f;
    float jumpHeightSuperShoes = 0.0f;
    // Downward acceleration, units per second squared.
    float gravity = 200.0f;
    // The runner's collider body, whose position is the runner's; the runner's own object while unset.
    engine::Ref<engine::Transform> characterController;

    glm::vec3 position() const;
    // The runner's forward distance.
    float z() const { return position().z; }
    // Higher than 20 above the ground.
    bool IsAboveGround() const { return position().y > 20.0f; }
    // The forward distance of a jump of `jumpHeight` at forward `speed`.
    float JumpLength(float speed, float jumpHeight) const;

    // The laid chunk under the runner; the track clears it when it restarts.
    TrackPiece* OnTrackPiece() const { return onTrackPiece_.get(); }
    void SetOnTrackPiece(TrackPiece* piece);

  private:
    engine::Ref<TrackPiece> onTrackPiece_;
};
