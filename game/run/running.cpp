#include "game/run/running.h"

#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/running_step.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/tunnel.h"

ENGINE_FIELDS(Running, cameraOffset, cameraOffsetSmoothDuration, cameraAimOffset, cameraFOV,
              smoothCameraXDuration, ySmoothDuration, ySmoothDurationPogostick, characterChangeTrackLength,
              tunnelDelta, stairDeltaLength, upstairDelta, downstairDelta, transitionTimeFlypack,
              transitionTimeMax, speedupTransitionTime, speedupTransitionTimeLow);

Running* Running::Instance() {
    return CachedInstance<Running>();
}

Running::Running() = default;
Running::~Running() = default;

void Running::Awake() {
    // TODO(run): cache game, runner, controller, camera rig; shake on every stumble; UpdateGroundTag on
    // landing.
}

engine::Routine Running::Begin() {
    Step step;
    // TODO(run): the entry (hand-over choice, collider and rig on, followers), then each frame the running
    // step.
    PlaceCamera(step);
    co_await engine::NextFrame();
}

void Running::HandleCriticalHit(BasePlayer::CriticalHitType /*type*/) {
    // TODO(run): shake unless FallIntoWater, then Game.Die.
}

void Running::HandleDoubleTap() {}

void Running::HandleSwipe(SwipeDir /*swipeDir*/) {
    // TODO(run): record in a race; up jump, down roll, left and right change lane over
    // characterChangeTrackLength.
}

void Running::StartTunnel(float /*tunnelLength*/) {
    // TODO(run): the tunnel's dip curve from the runner's z.
}

void Running::EndTunnel() {}

void Running::StartUpstair(float /*stairLength*/, Tunnel* /*stair*/) {
    // TODO(run): the up-stair curve; inStair and tunnel.
}

void Running::EndUpstair() {
    inStair = false;
    tunnel.Reset(nullptr);
}

void Running::StartDownstair(float /*stairLength*/, Tunnel* /*stair*/) {
    // TODO(run): the down-stair curve; inStair and tunnel.
}

void Running::EndDownstair() {
    // TODO(run): also the runner's lastGroundedY = its height.
    inStair = false;
    tunnel.Reset(nullptr);
}

float Running::GetStairYAtZ() const {
    // TODO(run): GetStairYAtZ of the runner's z.
    return 0.0f;
}

float Running::GetStairYAtZ(float /*atZ*/) const {
    // TODO(run): on a stair the tunnel's height at z minus the stair's start, else 0.
    return 0.0f;
}

float Running::GetDeltaY(float /*characterZ*/) const {
    // TODO(run): on a stair the tunnel's delta, else 0.
    return 0.0f;
}

void Running::UpdateGroundTag(engine::Transform* /*characterTransform*/) {
    // TODO(run): the ray down from the model's root sets the run position by tag; train roofs report.
}

void Running::LandedOnTrain(const engine::Collider* /*trainCollider*/) {
    // TODO(run): LandOnTrainInRow 1.
}

void Running::UpdateInAirRunPosition() {
    // TODO(run): air while the controller is not grounded.
}

void Running::UpdateRunStateMeters() {
    // TODO(run): distance by lane and surface, or flown.
}
