#pragma once
// How many obstacles of the laid chunks still show over a stretch of track: a revive or a helmet hides
// those ahead of the runner.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/track/flag_object.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"

namespace ContentTesting {

// Obstacles of the laid chunks that start between `fromZ` and `toZ` and still show.
inline int ShownObstaclesBetween(const Track& track, float fromZ, float toZ) {
    int shown = 0;
    for (const engine::Ref<TrackPiece>& piece : track.ActiveTrackPieces()) {
        if (!piece) continue;
        for (FlagObject* flag : piece->gameObject()->GetComponentsInChildren<FlagObject>(false)) {
            const engine::Collider* collider = flag->GetComponent<engine::Collider>();
            const float startZ = collider ? collider->bounds().min().z : flag->transform()->position().z;
            if (startZ < fromZ || startZ >= toZ) continue;
            bool hidden = false;
            for (const auto& [object, position] : piece->hiddenObstacles)
                hidden |= object.get() == flag->gameObject();
            shown += hidden ? 0 : 1;
        }
    }
    return shown;
}

}  // namespace ContentTesting
