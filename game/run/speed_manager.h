#pragma once
// The named speed profiles of the run and the ramp from a profile's minimum to its maximum.
#include "engine/core/component.h"
#include "engine/scene/fields.h"

class SpeedManager : public engine::Behaviour {
  public:
    // A speed ramp: world units per second, over rampUpDuration seconds.
    struct SpeedInfo {
        float min = 110.0f;
        float max = 220.0f;
        float rampUpDuration = 200.0f;
    };

    // The scene's speed manager, found by type on first use and cached; null while there is none.
    static SpeedManager* Instance();

    SpeedInfo normalSpeed;  // the endless run
    SpeedInfo raceSpeed;
    SpeedInfo sprintSpeed;  // the race energy sprint
    SpeedInfo highSpeed;    // race speed-up strips
    SpeedInfo lowSpeed;     // race slow strips

    // The ramp's speed t seconds in; from min to max when `dirction`, else from max to min.
    float SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction) const;
    // The ramp's acceleration.
    float GetAcc(const SpeedInfo& speedInfo) const;
};

ENGINE_FIELDS(SpeedManager::SpeedInfo, min, max, rampUpDuration);
