#pragma once
// One hand-made chunk of track under one root object. Each chunk exists once: the track moves its root into
// place when it lays the chunk and leaves it where it is when it releases it.
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_check_point.h"

namespace engine {
class GameObject;
}
class TrackObject;

class TrackPiece : public engine::Behaviour {
  public:
    using TrackCheckPoint = ::TrackCheckPoint;

    // Jetpack chunks: zMaximumActive, zMaximum -1 and zMinimum at least this.
    static constexpr float kJetpackMinimumZ = 1000000.0f;
    // Objects on this layer are shown first and never hidden.
    static constexpr int kAlwaysShownLayer = 16;
    // How far below the track parked chunks and hidden obstacles go.
    static constexpr float kParkDepth = 1000.0f;

    // Designer fields.
    float zSize = 40.0f;
    int probability = 1;
    float zMinimum = 0.0f;
    bool zMaximumActive = false;
    float zMaximum = 0.0f;  // the largest float after waking unless zMaximumActive
    std::vector<TrackCheckPoint> CheckPoints;
    bool isTutorial = false;
    bool isSpecial = false;
    int specialId = 0;
    bool isTrain = false;
    bool noRandom = false;

    // Every TrackObject on the root and below, inactive ones included, collected at wake.
    std::vector<engine::Ref<TrackObject>> objects;
    // Obstacles hidden until the chunk is laid again, with the local position to restore.
    std::vector<std::pair<engine::Ref<engine::GameObject>, glm::vec3>> hiddenObstacles;

    void Awake() override;

    bool IsJetpack() const;
    // The chunk's start distance (its root's z).
    float StartZ() const;

    // Raises OnDeactivate of every object once per laying; a second call before the next laying raises
    // nothing. Zeroes RandomizeHoldExcuseNumber either way.
    void Deactivate();
    // Called by the track as it lays the chunk, so that the next Deactivate tells the objects.
    void MarkLaid() { laid_ = true; }
    bool laid() const { return laid_; }

    void RestoreHiddenObstacles();
    void DeactivateObstacles(float maxZ);
    void DeactivateObstacle(engine::GameObject* target);

    float GetLastCheckPoint(float characterZ) const;
    int GetLastCheckPoint_Number(float characterZ) const;
    bool CheckIfOnTrackPiece(float z) const;

    int RandomizeHoldExcuseNumber() const { return randomizeHoldExcuseNumber_; }
    void SetRandomizeHoldExcuseNumber(int value) { randomizeHoldExcuseNumber_ = value; }

  private:
    void CollectObjects();
    void DeactivateObstaclesBelow(engine::GameObject& object, float maxZ);
    void Hide(engine::GameObject& obstacle);

    int randomizeHoldExcuseNumber_ = 0;
    bool laid_ = false;
};
