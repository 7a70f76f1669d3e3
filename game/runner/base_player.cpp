/*
 * Moves a runner along the track and keeps the state of its jumps, rolls, lane changes and halo.
 * Initialize has to run first: it finds the controller and hit volume and saves their sizes for
 * later restoring. Lane changes run as coroutines that write x, while ApplyGravity, Jump and Roll
 * write verticalSpeed. MoveForward turns x, z and verticalSpeed into one move of the body and
 * reads z back from where the body ended up. Listeners follow along through the events raised by
 * the Notify methods.
 */
#include "game/runner/base_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"
#include "game/common/p_math.h"
#include "game/run/game.h"
#include "game/run/speed.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/startup/layers.h"
#include "game/track/on_trigger_object.h"
#include "game/track/pickup.h"
#include "game/track/pickup_particles.h"
#include "game/common/cached_instance.h"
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

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// A distance per move, not a speed: MoveForward passes it on without the frame time.
constexpr float kStairPressDown = 250.0f;
// Negative because Roll stores it in verticalSpeed as it is.
constexpr float kRollFromHeightSpeed = -250.0f;
constexpr float kRollEndDrop = 2.0f;
constexpr float kSqueezedHeight = 4.0f;
constexpr float kSqueezedControllerCenterY = 2.0f;
constexpr float kSqueezedColliderCenterY = 4.0f;
constexpr float kRestartDrop = 5.0f;
constexpr int kDefaultNumberOfTracks = 3;

// The collider name an edge stumble reports.
const char* const kSideCollider = "side";

struct Overlap {
    float middle;
    float obstacleMin;
    float obstacleSize;
};

// Where the two boxes overlap along one axis, against the obstacle's extent there.
Overlap OverlapOnAxis(const engine::Bounds& runner, const engine::Bounds& obstacle, int axis) {
    // A runner from 2 to 6 against an obstacle from 4 to 10 overlaps from 4 to 6, so the middle is
    // 5. Boxes that don't touch give the middle of the gap between them instead, which can lie
    // outside the obstacle.
    const float low = std::fmax(runner.min()[axis], obstacle.min()[axis]);
    const float high = std::fmin(runner.max()[axis], obstacle.max()[axis]);
    return {(low + high) * 0.5f, obstacle.min()[axis], obstacle.size()[axis]};
}

}  // namespace

// The track found by Initialize comes first, then the cached one. The result can be null, so the
// helpers below each have a fallback: positions map straight to x and z at height 0, lane centres
// are 0 and the lane count is the default.
const Track* BasePlayer::Lanes() const {
    if (const Track* given = track.get()) return given;
    return CachedInstance<Track>();
}

glm::vec3 BasePlayer::TrackPosition(float trackX, float trackZ) const {
    if (const Track* lanes = Lanes()) return lanes->GetPosition(trackX, trackZ);
    return {trackX, 0.0f, trackZ};
}

float BasePlayer::LaneX(int lane) const {
    if (const Track* lanes = Lanes()) return lanes->GetTrackX(lane);
    return 0.0f;
}

int BasePlayer::NumberOfTracks() const {
    if (const Track* lanes = Lanes()) return lanes->numberOfTracks;
    return kDefaultNumberOfTracks;
}

bool BasePlayer::ControllerGrounded() const {
    const engine::CharacterController* body = characterController.get();
    return body && body->isGrounded();
}

engine::Transform* BasePlayer::BodyTransform() const {
    if (const engine::CharacterController* body = characterController.get()) return body->transform();
    return transform();
}

// Subscribes to the events that OnDisable unsubscribes from; a handler added here needs its
// removal there. Missing parts are logged or passed over, and later methods check for them again.
void BasePlayer::Initialize() {
    game.Reset(Game::Instance());
    layers = &Layers::Instance();
    if (Game* controller = game.get())
        controller->IsInGame.OnChange.Add(this, &BasePlayer::DelegateIsInGame);
    else
        engine::Log::Error("BasePlayer finds no Game; the end of a run will not stop its lane change", this);
    squeezeCollider.OnChange.Add(this, &BasePlayer::DelegateSqueeze);

    track.Reset(CachedInstance<Track>());
    characterController.Reset(GetComponent<engine::CharacterController>());
    if (RacePlayerRendering* rendering = GetComponent<RacePlayerRendering>()) rendering->Initialize();

    characterModel.Reset(GetComponentInChildren<CharacterModel>());
    if (CharacterModel* model = characterModel.get()) {
        focus = model->focus;
        characterRoot.Reset(model->characterRoot());
    }
    CharacterPickupParticleSystem.Reset(GetComponentInChildren<PickupParticles>());

    if (engine::CapsuleCollider* hitVolume = characterCollider.get()) {
        characterColliderTrigger.Reset(hitVolume->GetComponent<OnTriggerObject>());
        if (OnTriggerObject* relay = characterColliderTrigger.get()) {
            relay->OnEnter.Add(this, &BasePlayer::OnCharacterColliderEnter);
            relay->OnExit.Add(this, &BasePlayer::OnCharacterColliderExit);
        } else {
            engine::Log::Error("BasePlayer's hit volume has no trigger relay; it reports no contacts", this);
        }
        // The sizes have to be taken before the first squeeze, because DelegateSqueeze restores
        // exactly these values when a roll ends.
        savedColliderCenter_ = hitVolume->center;
        savedColliderHeight_ = hitVolume->height;
    }
    if (const engine::CharacterController* body = characterController.get()) {
        savedControllerCenter_ = body->center;
        savedControllerHeight_ = body->height;
    }
}

void BasePlayer::OnDisable() {
    if (Game* controller = game.get())
        controller->IsInGame.OnChange.Remove(this, &BasePlayer::DelegateIsInGame);
    squeezeCollider.OnChange.Remove(this, &BasePlayer::DelegateSqueeze);
    if (OnTriggerObject* relay = characterColliderTrigger.get()) {
        relay->OnEnter.Remove(this, &BasePlayer::OnCharacterColliderEnter);
        relay->OnExit.Remove(this, &BasePlayer::OnCharacterColliderExit);
        relay->OnStay.Remove(this, &BasePlayer::OnCharacterColliderStay);
    }
}

void BasePlayer::OnCharacterColliderEnter(engine::Collider& /*collider*/) {}

void BasePlayer::OnCharacterColliderExit(engine::Collider& /*collider*/) {}

void BasePlayer::OnCharacterColliderStay(engine::Collider& /*collider*/) {}

// Settles a landing first, then adds this frame's pull, then decides whether the runner has begun
// to fall. With a gravity of 200 and a frame of 0.02 s, a grounded runner goes from 0 to -4 and is
// set back to 0 on the next call, so the speed doesn't build up while it stands, yet still presses
// it down.
void BasePlayer::ApplyGravity() {
    const bool grounded = ControllerGrounded();
    // A rising runner may still count as grounded in the frames after a jump; asking for a
    // negative speed keeps that from ending the jump at once.
    if (verticalSpeed < 0.0f && grounded) {
        verticalSpeed = 0.0f;
        IsGrounded.SetValue(true);
        if (isJumping || isFalling) {
            isJumping = false;
            isFalling = false;
            IsGrounded.SetValue(true);
            NotifyOnLanding();
        }
    }
    const float frameTime = engine::Time::deltaTime();
    // Falling on a stair snaps down much faster so the runner keeps to the steps.
    const float pull = isFalling && isStairing() ? 20.0f * gravity : gravity;
    verticalSpeed -= pull * frameTime;
    // Leaving the ground isn't enough to fall: the speed must also drop below the limit, so small
    // bumps raise no hangtime. Rolls and stairs are kept out, and isFalling lets the event fire
    // once per fall. Listeners of the hangtime event run before IsGrounded turns false.
    if (!grounded && !isFalling && verticalSpeed < verticalFallSpeedLimit && !isRolling && !isStairing()) {
        isFalling = true;
        NotifyOnHangtime();
        IsGrounded.SetValue(false);
    }
}

// Sets every lane value for progress f, from 0 at the start to 1 on the new lane. Halfway from
// lane 1 to lane 2, trackIndexPosition is 1.5. Only the model's root turns; the body itself is
// moved later by MoveForward, which reads x.
void BasePlayer::PlaceInLane(float laneFrom, int laneTo, float xFrom, float xTo, float leanFrom, float sign,
                             float f) {
    trackIndexPosition = engine::Mathf::Lerp(laneFrom, static_cast<float>(laneTo), f);
    x = engine::Mathf::Lerp(xFrom, xTo, f);
    characterRotation = pMath::Bell(f) * sign * characterAngle + engine::Mathf::Lerp(leanFrom, 0.0f, f);
    if (engine::Transform* root = characterRoot.get())
        root->SetLocalRotation(engine::Mathf::AngleAxis(characterRotation, kUp));
}

// Steers from wherever the runner is now to the lane next to its target, so an interrupted change
// carries on without a jump in position or lean.
engine::Routine BasePlayer::ChangeTrackCoroutine(int move, float duration) {
    trackMovement = move;
    trackMovementNext = 0;
    const int lane = trackIndexTarget + move;
    // The distance is measured from the real position and scales the time. A runner halfway from
    // lane 1 to 2 that turns back has target 2 - 1 = 1 and 0.5 lanes to go, so it needs half the
    // duration.
    const float lanes = std::fabs(static_cast<float>(lane) - trackIndexPosition);
    const float laneFrom = trackIndexPosition;
    const float xFrom = x;
    const float xTo = LaneX(lane);
    const float sign = engine::Mathf::Sign(static_cast<float>(lane - trackIndexTarget));
    const float leanFrom = characterRotation;

    // A move off either edge ends as a side stumble before the target lane or x is touched: from
    // lane 0 a move of -1 asks for lane -1.
    if (lane < 0) {
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                      kSideCollider);
        co_return;
    }
    if (lane >= NumberOfTracks()) {
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle,
                      kSideCollider);
        co_return;
    }

    NotifyOnChangeTrack(move < 0 ? OnChangeTrackDirection::Left : OnChangeTrackDirection::Right);
    trackIndexTarget = lane;
    const float changeTime = lanes * duration;
    float f = 0.0f;
    // The loop ends only after a step has carried f past 1, so the last placement already stands
    // on the target lane.
    while (f <= 1.0f) {
        const float step = engine::Time::deltaTime() / changeTime;
        // No distance left (a reversal before moving while paused) or no usable duration (speed 0):
        // the change could never end or would place the runner at no number, so it completes now.
        if (!std::isfinite(step) || !std::isfinite(changeTime)) {
            PlaceInLane(laneFrom, lane, xFrom, xTo, leanFrom, sign, 1.0f);
            break;
        }
        f += step;
        PlaceInLane(laneFrom, lane, xFrom, xTo, leanFrom, sign, f);
        co_await engine::NextFrame();
    }
    // trackIndex changes only now, on arrival, while trackIndexTarget changed at the start.
    trackIndex = lane;
    trackMovement = 0;
    // ChangeTrack stores a next move only when it has the same direction as the current one, so
    // repeating move is right here. The nested call clears the stored value, so several presses
    // during one change add a single lane.
    if (trackMovementNext != 0) co_await ChangeTrackCoroutine(move, duration);
}

// Allows a jump shortly after running off an edge, while the fall is still slow. With a tolerance
// of -30, a runner falling at -10 may still jump, but one at -40 may not.
void BasePlayer::Jump() {
    const bool canJump = !isJumping && verticalSpeed <= 0.0f && verticalSpeed > verticalSpeed_jumpTolerance;
    Jump(canJump);
}

// A refused jump while falling is remembered in inAirJump, and CheckInAirJump carries it out on
// touching the ground. A refused jump while still rising is dropped.
void BasePlayer::Jump(bool canJump) {
    if (ControllerGrounded() || canJump) {
        isFalling = false;
        isJumping = true;
        IsGrounded.SetValue(false);
        // Raised before the speed is worked out, so a listener that changes jumpHeight affects
        // this jump.
        NotifyOnJump();
        verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
    } else if (verticalSpeed < 0.0f) {
        inAirJump = true;
    }
}

void BasePlayer::CheckInAirJump() {
    if (ControllerGrounded() && inAirJump) {
        Jump();
        inAirJump = false;
    }
}

void BasePlayer::HandleStumble(StumbleType /*type*/, StumbleHorizontalHit /*horizontal*/,
                               StumbleVerticalHit /*vertical*/, const std::string& /*colliderName*/) {}

// A new direction cancels the running change and starts from the current position; the same
// direction is queued. StopAllCoroutines ends every coroutine on this runner, not just the lane
// change, which matters to anything else started here.
void BasePlayer::ChangeTrack(int movement, float duration) {
    if (movement != trackMovement) {
        StopAllCoroutines();
        StartCoroutine(ChangeTrackCoroutine(movement, duration));
    } else {
        trackMovementNext = movement;
    }
}

// Unlike ChangeTrack, starts over even when the direction is the same, and so never queues.
void BasePlayer::ForceChangeTrack(int movement, float duration) {
    StopAllCoroutines();
    StartCoroutine(ChangeTrackCoroutine(movement, duration));
}

void BasePlayer::Restart() {
    trackIndex = initialTrackIndex;
    trackIndexTarget = initialTrackIndex;
    x = LaneX(trackIndex);
    trackIndexPosition = static_cast<float>(trackIndex);
    z = 0.0f;
    trackMovement = 0;
    trackMovementNext = 0;
    squeezeCollider.Clear();
    if (engine::CharacterController* body = characterController.get()) {
        // Placed above the track and then moved down by the same amount, so the controller itself
        // finds the ground through its collision.
        body->transform()->SetPosition(TrackPosition(x, 0.0f) + kUp * kRestartDrop);
        body->Move(-kUp * kRestartDrop);
    }
    verticalSpeed = 0.0f;
    jumpHeight = jumpHeightNormal;
    inAirJump = false;
    isJumping = false;
    isRolling = false;
    IsGrounded.SetValue(false);
    lastGroundedY = 0.0f;
    if (Speed* ramp = speed.get()) ramp->Intro();
}

void BasePlayer::Roll() {
    Roll(false);
}

// A second call during a roll does nothing, so it can't reset the speed. The squeeze is entered
// under this runner as key, and EndRoll must withdraw it with the same key. The normal roll dives
// as fast as a jump would rise.
void BasePlayer::Roll(bool transitionFromHeight) {
    if (isRolling) return;
    squeezeCollider.Add(this);
    verticalSpeed = transitionFromHeight ? kRollFromHeightSpeed : -CalculateJumpVerticalSpeed(jumpHeight);
    isRolling = true;
    NotifyOnRoll();
}

void BasePlayer::EndRoll() {
    squeezeCollider.Remove(this);
    // Moved down only after the squeeze entry is withdrawn; a disabled controller is left where it
    // is.
    if (engine::CharacterController* body = characterController.get(); body && body->enabled())
        body->Move(-kUp * kRollEndDrop);
    isRolling = false;
}

// A hit during a halo only refills the time: with a duration of 3 s and 1 s left, the running
// countdown goes on from 3. No second countdown starts and no second start event is raised.
void BasePlayer::HandleOnHalo(engine::Transform* obstacle) {
    haloTime = haloDuration;
    if (ishaloing) return;
    ishaloing = true;
    if (Game* controller = game.get()) {
        // Run on the game rather than on the runner, because a lane change calls StopAllCoroutines
        // here and would cut the countdown short, leaving ishaloing set.
        controller->StartCoroutine(StopHalo());
    } else {
        engine::Log::Error("BasePlayer finds no Game to time the halo on; the runner times it itself", this);
        StartCoroutine(StopHalo());
    }
    NotifyOnHaloStart(obstacle ? obstacle->gameObject() : nullptr);
}

engine::Routine BasePlayer::StopHalo() {
    // The countdown lives on the run controller and may outlast this runner.
    const engine::Ref<BasePlayer> self(this);
    while (haloTime > 0.0f) {
        haloTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
        // Checked straight after each wait, before any member is touched, since the runner may
        // have been destroyed meanwhile.
        if (!self) co_return;
    }
    ishaloing = false;
    if (Speed* ramp = speed.get()) ramp->DeactivateHalo();
    NotifyOnHaloEnd();
}

// With this answer the stair cases in ApplyGravity and MoveForward stay off.
bool BasePlayer::isStairing() const {
    return false;
}

// Advances along the track and sideways to x in one move. Without an enabled controller the body
// is placed directly, and verticalSpeed then has no effect.
void BasePlayer::MoveForward() {
    engine::Transform* body = BodyTransform();
    const glm::vec3 p = body->position();
    const float forwardSpeed = speed ? speed->currentSpeed : 0.0f;
    const float frameTime = engine::Time::deltaTime();
    // On a stair the runner is pressed down the whole way; the first step below stops it.
    const glm::vec3 vertical =
        isStairing() && !isJumping ? -kUp * kStairPressDown : kUp * (verticalSpeed * frameTime);
    const glm::vec3 target = TrackPosition(x, z + forwardSpeed * frameTime);
    // The body's height isn't subtracted, so the y of the track position is added to the vertical
    // part as it is.
    const glm::vec3 horizontal = target - glm::vec3(p.x, 0.0f, p.z);
    engine::CharacterController* controller = characterController.get();
    if (controller && controller->enabled())
        controller->Move(vertical + horizontal);
    else
        body->SetPosition(body->position() + horizontal);
    // Read back rather than computed, so a runner held up by an obstacle doesn't run ahead of its
    // body.
    z = body->position().z;
    if (ControllerGrounded()) lastGroundedY = p.y;
}

// The take-off speed that gravity uses up exactly at the given height: for a height of 8 and a
// gravity of 100 it is the root of 1600, which is 40.
float BasePlayer::CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2.0f * height * gravity);
}

float BasePlayer::CalculateJumpVerticalSpeed() const {
    return CalculateJumpVerticalSpeed(jumpHeight);
}

// Forward speed times the time in the air, rise and fall being equally long on level ground. With
// a speed of 50, a height of 8 and a gravity of 100 that is 2 * 50 * 40 / 100 = 40.
float BasePlayer::JumpLength(float forwardSpeed, float height) const {
    return 2.0f * forwardSpeed * CalculateJumpVerticalSpeed(height) / gravity;
}

// Uses the lane last reached, so during a change it still gives the old lane's x.
float BasePlayer::GetTrackX() const {
    return TrackPosition(LaneX(trackIndex), 0.0f).x;
}

// A null pickup is ignored. Without particles the pickup isn't told at all, as its NotifyPickup
// needs them as argument.
void BasePlayer::NotifyPickup(IPickup* pickup) {
    if (!pickup) return;
    if (PickupParticles* feedback = CharacterPickupParticleSystem.get())
        pickup->NotifyPickup(*feedback);
    else
        engine::Log::Error("BasePlayer has no PickupParticles among its children; a pickup is skipped", this);
}

// Names the side of the obstacle that was hit, not the side of the runner. With a
// ColliderTrackWidth of 10 the side bands are 3.3 wide: on an obstacle 12 wide, an overlap centred
// at 2 is Left, at 6 Middle and at 10 Right.
BasePlayer::ImpactX BasePlayer::GetImpactX(const engine::Collider& collider) const {
    const engine::CapsuleCollider* hitVolume = characterCollider.get();
    if (!hitVolume) return ImpactX::Middle;
    const Overlap overlap = OverlapOnAxis(hitVolume->bounds(), collider.bounds(), 0);
    const float c = overlap.middle - overlap.obstacleMin;
    const float side = ColliderTrackWidth * 0.33f;
    if (c > overlap.obstacleSize - side) return ImpactX::Right;
    if (c >= side) return ImpactX::Middle;
    return ImpactX::Left;
}

// Works on the share of the obstacle's height. Against one from 0 to 10, a runner spanning 0 to 4
// is centred at 2, or 0.2, and hits Lower; one spanning 8 to 14 overlaps up to 10, is centred at 9
// and hits Upper.
BasePlayer::ImpactY BasePlayer::GetImpactY(const engine::Collider& collider) const {
    const engine::CapsuleCollider* hitVolume = characterCollider.get();
    if (!hitVolume) return ImpactY::Middle;
    const Overlap overlap = OverlapOnAxis(hitVolume->bounds(), collider.bounds(), 1);
    const float r = (overlap.middle - overlap.obstacleMin) / overlap.obstacleSize;
    if (r < 0.33f) return ImpactY::Lower;
    if (r < 0.66f) return ImpactY::Middle;
    return ImpactY::Upper;
}

BasePlayer::ImpactZ BasePlayer::GetImpactZ(const engine::Collider& collider) const {
    const engine::Bounds obstacle = collider.bounds();
    const float pz = position().z;
    const float length = obstacle.max().z - obstacle.min().z;
    // On a short obstacle the whole rear half counts as After; on one longer than 30 only the last
    // corner does. With a tolerance of 5, an obstacle from 100 to 120 gives After beyond 110 and
    // Before below 105, while one from 100 to 160 gives After only beyond 155.
    const float rearZone = length > 30.0f ? stumbleCornerTolerance : length * 0.5f;
    // Tested before the front, so on very short obstacles, where both zones overlap, After wins.
    if (pz > obstacle.max().z - rearZone) return ImpactZ::After;
    if (pz < obstacle.min().z + stumbleCornerTolerance) return ImpactZ::Before;
    return ImpactZ::Middle;
}

// Called when the squeeze state changes. Squeezing keeps each shape's saved z offset and replaces
// the rest; releasing writes back what Initialize saved.
void BasePlayer::DelegateSqueeze(bool squeeze) {
    engine::CharacterController* body = characterController.get();
    engine::CapsuleCollider* hitVolume = characterCollider.get();
    if (squeeze) {
        if (body) {
            body->SetHeight(kSqueezedHeight);
            body->SetCenter({0.0f, kSqueezedControllerCenterY, savedControllerCenter_.z});
        }
        if (hitVolume) {
            hitVolume->SetHeight(kSqueezedHeight);
            hitVolume->SetCenter({0.0f, kSqueezedColliderCenterY, savedColliderCenter_.z});
        }
        return;
    }
    if (body) {
        body->SetHeight(savedControllerHeight_);
        body->SetCenter(savedControllerCenter_);
    }
    if (hitVolume) {
        hitVolume->SetHeight(savedColliderHeight_);
        hitVolume->SetCenter(savedColliderCenter_);
    }
}

// Acts only on the end of a run: it stops a lane change in progress and clears the disabled
// controller and stopColliding, so neither carries over into the next run.
void BasePlayer::DelegateIsInGame(bool isInGame) {
    if (isInGame) return;
    StopAllCoroutines();
    if (engine::CharacterController* body = characterController.get()) body->SetEnabled(true);
    stopColliding = false;
}
