#include "game/runner/following_guard.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(FollowingGuard, distanceToCharacterMin, distanceToCharacterMax, catchUpDuration,
              resetCatchUpDuration, enemies);

FollowingGuard* FollowingGuard::Instance() {
    return CachedInstance<FollowingGuard>();
}

void FollowingGuard::Initialize() {
    // TODO(chaser): the chaser's set-up comes with the chaser.
}

void FollowingGuard::ShowEnemies(bool visible) {
    for (const engine::Ref<engine::Transform>& enemy : enemies) {
        if (!enemy) continue;
        for (engine::Renderer* look : enemy->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            look->SetEnabled(visible);
    }
}

void FollowingGuard::PlayIntro() {
    // Just behind the runner's start; it stays there until the intro's camera move has ended.
    transform()->SetPosition(kIntroPosition);
    for (const engine::Ref<engine::Transform>& enemy : enemies) {
        if (!enemy) continue;
        enemy->SetLocalPosition(glm::vec3(0.0f));
        enemy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // TODO(chaser): the chaser's intro clips.
}

void FollowingGuard::CatchUp() {
    // TODO(runner look): close in over catchUpDuration.
}

void FollowingGuard::ResetCatchUp() {
    // TODO(runner look): start ResetCatchUpCoroutine(resetCatchUpDuration).
}

void FollowingGuard::Restart(bool /*closeToCharacter*/) {
    // TODO(runner look): stop the chaser's routines, close or far distance.
}

void FollowingGuard::MuteProximityLoop() {
    // TODO(runner look): stop the proximity loop.
}

engine::Routine FollowingGuard::ResetCatchUpCoroutine(float /*duration*/) {
    // TODO(runner look): ease back to distanceToCharacterMax.
    co_return;
}
