#pragma once
// Renumbers a chunk's checkpoints by the lanes of its visible bridge planks, so that a runner revived after
// falling into water is put on a plank's lane. Lanes are expected at x -20, 0 and 20.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "game/track/track_check_point.h"

class TrackPiece;

class Bridge : public engine::Behaviour {
  public:
    struct CheckPointList {
        std::vector<engine::Ref<engine::GameObject>> muiqaos;  // planks, parallel to checkPoints
        std::vector<TrackCheckPoint> checkPoints;
    };

    std::vector<engine::Ref<engine::GameObject>> bridges;
    bool isSingle = false;
    std::vector<CheckPointList> checkPoints;  // parallel to bridges
    engine::Ref<TrackPiece> tp;               // the TrackPiece beside it, taken at start

    void Start() override;
    // The last step of the chunk's preparation.
    void Reset();

    // A plank's lane by its world x.
    static int LaneOf(float worldX);
};
ENGINE_FIELDS(Bridge::CheckPointList, muiqaos, checkPoints);
