#include "game/runner/following_guard.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(FollowingGuard::DefaultAnimations, introGuard, runGuard, jumpGuard, dodgeLeftGuard,
              dodgeRigthGuard, rollGuard, catchupGuard, introDog, runDog, jumpDog, dodgeLeftDog,
              dodgeRightDog, rollDog);
ENGINE_FIELDS(FollowingGuard::CatchAnimationSet, guard, catchAvatarAnimationPlayOffset, avatar, dog,
              waitTimeBeforeScreen);
ENGINE_FIELDS(FollowingGuard, distanceToCharacterMin, distanceToCharacterMax, catchUpDuration,
              resetCatchUpDuration, lastGroundedSmoothTime, xSmoothTime, gravity, guardProximityLoopVolume,
              debugCatchAnimationToPlay, enemies, guardAnimation, defaultAnimations, caughtLeft,
              guardProximityLoop);

FollowingGuard* FollowingGuard::Instance() {
    return CachedInstance<FollowingGuard>();
}

void FollowingGuard::Initialize() {
    // TODO(chaser): the chaser's set-up.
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
    CatchUp(catchUpDuration);
}

void FollowingGuard::CatchUp(float /*duration*/) {
    // TODO(chaser): close in.
}

void FollowingGuard::ResetCatchUp() {
    ResetCatchUp(resetCatchUpDuration);
}

void FollowingGuard::ResetCatchUp(float /*duration*/) {
    // TODO(chaser): start ResetCatchUpCoroutine(duration).
}

void FollowingGuard::Restart(bool /*closeToCharacter*/) {
    // TODO(chaser): stop the chaser's routines, close or far distance.
}

void FollowingGuard::MuteProximityLoop() {
    // TODO(chaser): stop the proximity loop.
}

engine::Routine FollowingGuard::ResetCatchUpCoroutine(float /*duration*/) {
    // TODO(chaser): ease back to distanceToCharacterMax, fade, hide.
    co_return;
}

void FollowingGuard::ResetModelRootPosition() {
    // TODO(chaser): the recorded start positions.
}

void FollowingGuard::CatchPlayer(float /*pos*/) {
    // TODO(chaser): the catch.
}

void FollowingGuard::FallIntoWater() {
    // TODO(chaser): the water sequence.
}

void FollowingGuard::Jump(float /*delay*/) {
    // TODO(chaser): the delayed jump copy.
}

void FollowingGuard::OnJump() {
    // TODO(chaser): Jump(distance / speed).
}

void FollowingGuard::OnRoll() {
    OnRollNoAnimation();
}

void FollowingGuard::OnRollNoAnimation() {
    // TODO(chaser): the delayed press to the ground.
}

void FollowingGuard::OnChangeTrack(BasePlayer::OnChangeTrackDirection /*direction*/) {
    // TODO(chaser): the dodge clip, then the run clip queued.
}

void FollowingGuard::HandleOnPauseChange(bool /*pause*/) {
    // TODO(chaser): pause and resume the proximity loop.
}

std::pair<std::string, std::string> FollowingGuard::ReturnRandomAnimations(
    const ClipList& /*guardAnimations*/, const ClipList& /*dogAnimations*/) const {
    // TODO(chaser): a random guard clip's name.
    return {};
}

engine::IAnimationPlayer* FollowingGuard::clipPlayer() const {
    if (clipPlayerOverride_) return clipPlayerOverride_;
    return guardAnimation.get();
}

void FollowingGuard::UseClipPlayer(engine::IAnimationPlayer* player) {
    clipPlayerOverride_ = player;
}

void FollowingGuard::OnEnable() {
    // TODO(chaser): the close phase and the runner subscriptions.
}

void FollowingGuard::OnDisable() {
    // TODO(chaser): remove the runner subscriptions.
}

void FollowingGuard::LateUpdate() {
    // TODO(chaser): follow the runner.
}
