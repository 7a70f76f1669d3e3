#include "game/run/speed_manager.h"

#include "game/common/cached_instance.h"

ENGINE_FIELDS(SpeedManager, normalSpeed, raceSpeed, sprintSpeed, highSpeed, lowSpeed);

SpeedManager* SpeedManager::Instance() {
    return CachedInstance<SpeedManager>();
}

float SpeedManager::SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction) const {
    if (t >= speedInfo.rampUpDuration) return dirction ? speedInfo.max : speedInfo.min;
    const float from = dirction ? speedInfo.min : speedInfo.max;
    const float to = dirction ? speedInfo.max : speedInfo.min;
    return from + (to - from) * t / speedInfo.rampUpDuration;
}

float SpeedManager::GetAcc(const SpeedInfo& speedInfo) const {
    return (speedInfo.max - speedInfo.min) / speedInfo.rampUpDuration;
}
