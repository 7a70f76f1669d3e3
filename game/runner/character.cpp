#include "game/runner/character.h"

#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/run/speed.h"
#include "game/runner/character_camera.h"
#include "game/runner/following_guard.h"
#include "game/track/on_trigger_object.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(Character, characterAngle, gravity, jumpHeightNormal, verticalFallSpeedLimit,
              ColliderTrackWidth, stumbleCornerTolerance, characterCollider, speed, haloDuration,
              initialTrackIndex, verticalSpeed_jumpTolerance, stumbleDecayTime, jumpHeightSuperShoes,
              coinMagnetCollider, coinMagnetLongCollider);

Character* Character::Instance() {
    return CachedInstance<Character>();
}

Character::Character() = default;
Character::~Character() = default;

void Character::SetOnTrackPiece(TrackPiece* piece) {
    onTrackPiece_.Reset(piece);
}

void Character::NotifyOnHitByTrain() {
    OnHitByTrain.Invoke();
}

void Character::NotifyOnFallIntoWater() {
    OnFallIntoWater.Invoke();
}

void Character::NotifyOnJumpIfHitByTrain() {
    OnJumpIfHitByTrain.Invoke();
}

void Character::NotifyOnJumpOverTrain() {
    OnJumpOverTrain.Invoke();
}

void Character::NotifyOnTutorialMoveBackToCheckPoint(float duration) {
    OnTutorialMoveBackToCheckPoint.Invoke(duration);
}

void Character::NotifyOnTutorialStartFromCheckPoint() {
    OnTutorialStartFromCheckPoint.Invoke();
}

void Character::NotifyOnSpeedupStart() {
    OnSpeedUpStart.Invoke();
}

void Character::NotifyOnSpeedupEnd() {
    OnSpeedUpEnd.Invoke();
}

void Character::NotifyOnSprintStart() {
    OnSprintStart.Invoke();
}

void Character::NotifyOnSprintEnd() {
    OnSprintEnd.Invoke();
}

void Character::Initialize() {
    BasePlayer::Initialize();
    // TODO(run): cache running, revive (HandleRevive on OnRevive), characterRoot, characterCamera, guard.
}

void Character::ApplyGravity() {
    // TODO(run): train-jump sampling and OnJumpOverTrain on touch-down, then the base gravity.
    BasePlayer::ApplyGravity();
}

engine::Routine Character::ChangeTrackCoroutine(int move, float duration) {
    // TODO(run): inside a one-way volume stumble toward the locked lane's side (or nothing) instead of
    // moving.
    co_await BasePlayer::ChangeTrackCoroutine(move, duration);
}

void Character::Jump() {
    // TODO(run): no jump in an underpass or on a stair; no coyote window during a hand-over; arm train jumps.
    BasePlayer::Jump();
}

void Character::ChangeTrack(int movement, float duration) {
    // TODO(run): report StayInOneLane, reset sameLaneTimeStamp; refuse one-way locks before the base rule.
    BasePlayer::ChangeTrack(movement, duration);
}

void Character::Restart() {
    BasePlayer::Restart();
    // TODO(run): halo and sprint off, chaser restart, start stumble in endless, zones and one-way cleared.
}

void Character::Roll() {
    // TODO(run): the base roll with the flag from Running.transitionFromHeight.
    BasePlayer::Roll(false);
}

void Character::HandleOnHalo(engine::Transform* obstacle) {
    BasePlayer::HandleOnHalo(obstacle);
    // TODO(run): record OnHalo, race speed, end the energy sprint, park the obstacle in its chunk.
}

bool Character::isStairing() const {
    // TODO(run): true while Running.inStair.
    return false;
}

void Character::CalcOnTrackPiece() {
    // TODO(run): walk the active chunks from the current one to the chunk holding z.
}

void Character::SetBackToCheckPoint(float /*zoomTime*/) {
    // TODO(run): lane reset and MoveCharacterToPosition to the last tutorial checkpoint.
}

engine::Routine Character::MoveCharacterToPosition(float /*newX*/, float /*newZ*/, float /*time*/) {
    // TODO(run): no state, no collisions, tween x and z by smooth-step, then back to Running.
    co_return;
}

void Character::MoveCharacterToRevivePosition() {
    // TODO(run): the lane of the chunk's last checkpoint, height 15, one MoveForward.
}

void Character::MoveWithGravity() {
    // TODO(run): fall with gravity (speed never above 0) while the controller is enabled.
}

void Character::HandleSprintStart() {
    // TODO(run): record StartSprint, sprint speed, OnSprintStart, isInSprint.
}

void Character::HandleSprintEnd() {
    // TODO(run): record EndSprint, ease the speed back, then OnSprintEnd and clear isInSprint.
}

void Character::HandleSpeedupStart() {
    // TODO(run): record StartSpeedup, high speed profile, OnSpeedUpStart.
}

void Character::HandleSpeedupEnd() {
    // TODO(run): record EndSpeedup, ease the speed back, then OnSpeedUpEnd.
}

void Character::HandleRevive() {
    // TODO(run): stop the runner's routines and end the stumble.
}

engine::Routine Character::HitByTrainSequence() {
    NotifyOnHitByTrain();
    co_return;
}

engine::Routine Character::FallIntoWaterSequence() {
    NotifyOnFallIntoWater();
    co_return;
}

void Character::KillSwitchOn() {
    // TODO(run): Game.Die.
}

void Character::TimeOut() {
    NotifyCriticalHit();
}

bool Character::IsRunningOnGround() const {
    // TODO(run): Running.currentRunPosition is ground.
    return false;
}

void Character::Update() {
    // TODO(run): put a runner below -200 back at -199; Speed.SetCurrentSpeedToLevelSpeed.
}
