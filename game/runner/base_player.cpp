#include "game/runner/base_player.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/fields.h"
#include "game/run/game.h"
#include "game/run/speed.h"
#include "game/runner/character_model.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup.h"
#include "game/track/pickup_particles.h"
#include "game/track/track.h"

ENGINE_FIELDS(BasePlayer, characterAngle, gravity, jumpHeightNormal, verticalFallSpeedLimit,
              ColliderTrackWidth, stumbleCornerTolerance, characterCollider, speed, haloDuration,
              initialTrackIndex, verticalSpeed_jumpTolerance);

BasePlayer::BasePlayer() = default;
BasePlayer::~BasePlayer() = default;

glm::vec3 BasePlayer::position() const {
    if (const engine::CharacterController* body = characterController.get())
        return body->transform()->position();
    return transform()->position();
}

void BasePlayer::NotifyOnChangeTrack(OnChangeTrackDirection direction) {
    OnChangeTrack.Invoke(direction);
}

void BasePlayer::NotifyOnHangtime() {
    OnHangtime.Invoke();
}

void BasePlayer::NotifyOnCriticalHit(CriticalHitType type) {
    OnCriticalHit.Invoke(type);
}

void BasePlayer::NotifyOnJump() {
    OnJump.Invoke();
}

void BasePlayer::NotifyOnRoll() {
    OnRoll.Invoke();
}

void BasePlayer::NotifyOnStumble(StumbleType type, StumbleHorizontalHit horizontal,
                                 StumbleVerticalHit vertical, const std::string& colliderName) {
    OnStumble.Invoke(type, horizontal, vertical, colliderName);
}

void BasePlayer::NotifyOnHaloStart(engine::GameObject* obstacle) {
    OnHaloStart.Invoke(obstacle);
}

void BasePlayer::NotifyOnHaloEnd() {
    OnHaloEnd.Invoke();
}

void BasePlayer::NotifyOnLanding() {
    OnLanding.Invoke(transform());
}

void BasePlayer::Initialize() {
    // TODO(run): cache game, layers, track, controller, model, focus, root, feedback; subscribe the relay,
    // squeeze and IsInGame; save geometry.
}

void BasePlayer::OnDisable() {
    // TODO(run): remove the subscriptions Initialize made (relay enter, exit and stay).
}

void BasePlayer::OnCharacterColliderEnter(engine::Collider& /*collider*/) {}

void BasePlayer::OnCharacterColliderExit(engine::Collider& /*collider*/) {}

void BasePlayer::OnCharacterColliderStay(engine::Collider& /*collider*/) {}

void BasePlayer::ApplyGravity() {
    // TODO(run): landing test, gravity (twenty times on a stair while falling), start of the fall with
    // OnHangtime.
}

engine::Routine BasePlayer::ChangeTrackCoroutine(int /*move*/, float /*duration*/) {
    // TODO(run): the lane-change routine: edge stumbles, OnChangeTrack, lerp of lane, x and lean, chaining.
    co_return;
}

void BasePlayer::Jump() {
    // TODO(run): the coyote test, then Jump(canJump).
}

void BasePlayer::Jump(bool /*canJump*/) {
    // TODO(run): jump when grounded or allowed (OnJump, take-off speed), else queue the in-air jump while
    // falling.
}

void BasePlayer::CheckInAirJump() {
    // TODO(run): perform the queued in-air jump once the controller is grounded.
}

void BasePlayer::HandleStumble(StumbleType /*type*/, StumbleHorizontalHit /*horizontal*/,
                               StumbleVerticalHit /*vertical*/, const std::string& /*colliderName*/) {}

void BasePlayer::ChangeTrack(int /*movement*/, float /*duration*/) {
    // TODO(run): a new direction stops the runner's routines and starts the change; the same one is chained.
}

void BasePlayer::ForceChangeTrack(int /*movement*/, float /*duration*/) {
    // TODO(run): stop the runner's routines and start ChangeTrackCoroutine whatever runs.
}

void BasePlayer::Restart() {
    // TODO(run): start lane, x, z, squeeze cleared, settle on the ground, vertical state, jump height,
    // Speed.Intro.
}

void BasePlayer::Roll() {
    Roll(false);
}

void BasePlayer::Roll(bool /*transitionFromHeight*/) {
    // TODO(run): hold the squeeze, dive speed (-250 or minus the jump speed), isRolling, OnRoll.
}

void BasePlayer::EndRoll() {
    // TODO(run): release the squeeze, move the controller 2 down, clear isRolling.
}

void BasePlayer::HandleOnHalo(engine::Transform* /*obstacle*/) {
    // TODO(run): refill haloTime; a new halo starts StopHalo on the run controller and raises OnHaloStart.
}

engine::Routine BasePlayer::StopHalo() {
    // TODO(run): count haloTime down each frame, then clear ishaloing, Speed.DeactivateHalo, OnHaloEnd.
    co_return;
}

bool BasePlayer::isStairing() const {
    return false;
}

void BasePlayer::MoveForward() {
    // TODO(run): vertical move (stair press-down), horizontal move to the track point ahead, z and
    // lastGroundedY.
}

float BasePlayer::CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2.0f * height * gravity);
}

float BasePlayer::CalculateJumpVerticalSpeed() const {
    return CalculateJumpVerticalSpeed(jumpHeight);
}

float BasePlayer::JumpLength(float forwardSpeed, float height) const {
    return 2.0f * forwardSpeed * CalculateJumpVerticalSpeed(height) / gravity;
}

float BasePlayer::GetTrackX() const {
    // TODO(run): the world x of the current lane's centre at distance 0.
    return 0.0f;
}

void BasePlayer::NotifyPickup(IPickup* /*pickup*/) {
    // TODO(run): hand a present pickup the runner's feedback component.
}

BasePlayer::ImpactX BasePlayer::GetImpactX(const engine::Collider& /*collider*/) const {
    // TODO(run): the overlap's middle against the obstacle's side thirds.
    return ImpactX::Middle;
}

BasePlayer::ImpactY BasePlayer::GetImpactY(const engine::Collider& /*collider*/) const {
    // TODO(run): the overlap's middle height as a fraction of the obstacle's height.
    return ImpactY::Middle;
}

BasePlayer::ImpactZ BasePlayer::GetImpactZ(const engine::Collider& /*collider*/) const {
    // TODO(run): the runner's z against the obstacle's front and rear corner zones.
    return ImpactZ::Middle;
}

void BasePlayer::DelegateSqueeze(bool /*squeeze*/) {
    // TODO(run): squeeze to height 4 or restore the saved controller and collider geometry.
}

void BasePlayer::DelegateIsInGame(bool /*isInGame*/) {
    // TODO(run): at the run's end stop the runner's routines, enable the controller, clear stopColliding.
}
