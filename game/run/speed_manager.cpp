#include "game/run/speed_manager.h"

#include "game/common/cached_instance.h"

ENGINE_FIELDS(SpeedManager, normalSpeed, raceSpeed, sprintSpeed, highSpeed, lowSpeed);

SpeedManager* SpeedManager::Instance() {
    return CachedInstance<SpeedManager>();
}

float SpeedManager::SetSpeed(float /*t*/, const SpeedInfo& speedInfo, bool /*dirction*/) const {
    // TODO(run): the linear ramp, max (or min) from rampUpDuration on.
    return speedInfo.min;
}

float SpeedManager::GetAcc(const SpeedInfo& /*speedInfo*/) const {
    // TODO(run): (max - min) / rampUpDuration.
    return 0.0f;
}
