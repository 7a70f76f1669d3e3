#include "game/runner/following_guard.h"

#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(FollowingGuard, distanceToCharacterMin, distanceToCharacterMax, catchUpDuration,
              resetCatchUpDuration, enemies);

FollowingGuard* FollowingGuard::Instance() {
    return CachedInstance<FollowingGuard>();
}

void FollowingGuard::Initialize() {
    // TODO(run): the chaser's set-up comes with the chaser.
}

void FollowingGuard::ShowEnemies(bool /*visible*/) {
    // TODO(run): show or hide the chaser's renderers.
}

void FollowingGuard::PlayIntro() {
    // TODO(run): the chaser's intro clips.
}

void FollowingGuard::CatchUp() {
    // TODO(run): close in over catchUpDuration.
}

void FollowingGuard::ResetCatchUp() {
    // TODO(run): start ResetCatchUpCoroutine(resetCatchUpDuration).
}

void FollowingGuard::Restart(bool /*closeToCharacter*/) {
    // TODO(run): stop the chaser's routines, close or far distance.
}

void FollowingGuard::MuteProximityLoop() {
    // TODO(run): stop the proximity loop.
}

engine::Routine FollowingGuard::ResetCatchUpCoroutine(float /*duration*/) {
    // TODO(run): ease back to distanceToCharacterMax.
    co_return;
}
