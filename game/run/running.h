#pragma once
// The on-foot runner state. Each step lays track ahead, applies the level speed, reads the controls,
// moves the runner, finds the chunk under it, drives the camera rig (sideways and height followers,
// tunnel and stair dips, the covered-section ceiling, the hand-over after a flight or a bounce),
// performs queued in-air jumps and counts distance.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/run/character_state.h"
#include "game/track/curve.h"

namespace engine {
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class SmoothDampFloat;
class SmoothDampVector3;
class Tunnel;

// clang-format off
#define ZARVO_RUNNING_RUNPOSITIONS(X) X(ground, 0) X(station, 1) X(train, 2) X(movingTrain, 3) X(air, 4)
// clang-format on

class Running : public CharacterState {
  public:
    // The surface under the runner.
    ENGINE_ENUM_DECLARE(RunPositions, ZARVO_RUNNING_RUNPOSITIONS);

    // The scene's on-foot state, found by type on first use and cached; null while there is none.
    static Running* Instance();

    Running();
    ~Running() override;

    // Designer fields.
    glm::vec3 cameraOffset{0.0f, 33.0f, -33.0f};
    float cameraOffsetSmoothDuration = 0.5f;
    float cameraAimOffset = 20.0f;
    float cameraFOV = 60.0f;  // divided by the screen aspect where it is applied
    float smoothCameraXDuration = 0.05f;
    float ySmoothDuration = 0.1f;
    float ySmoothDurationPogostick = 0.1f;
    float characterChangeTrackLength = 30.0f;  // forward distance a lane change spans
    float tunnelDelta = -20.0f;
    float stairDeltaLength = 66.0f;
    float upstairDelta = -20.0f;
    float downstairDelta = 20.0f;
    float transitionTimeFlypack = 1.0f;
    float transitionTimeMax = 1.0f;
    float speedupTransitionTime = 5.0f;
    float speedupTransitionTimeLow = 10.0f;

    // Run-time state.
    bool transitionFromHeight = false;
    bool transitionFromPogostick = false;  // set by the spring-shoe state when a bounce ends
    bool transitionFromAutoRevive = false;
    RunPositions currentRunPosition = RunPositions::ground;
    bool inStair = false;
    engine::Ref<Tunnel> tunnel;  // the stair the runner is on

    void Awake() override;
    engine::Routine Begin() override;
    void HandleCriticalHit(BasePlayer::CriticalHitType type) override;
    using CharacterState::HandleCriticalHit;
    void HandleDoubleTap() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    // Hooks of the track's tunnel volumes.
    void StartTunnel(float tunnelLength);
    void EndTunnel();
    void StartUpstair(float stairLength, Tunnel* stair);
    void EndUpstair();
    void StartDownstair(float stairLength, Tunnel* stair);
    void EndDownstair();

    float GetStairYAtZ() const;
    float GetStairYAtZ(float atZ) const;
    float GetDeltaY(float characterZ) const;

    void UpdateGroundTag(engine::Transform* characterTransform);
    void LandedOnTrain(const engine::Collider* trainCollider);
    void UpdateInAirRunPosition();
    void UpdateRunStateMeters();

  private:
    // What one Begin routine keeps between its steps.
    struct Step;
    // The camera part of a step: followers, curve offsets, ceiling and the hand-over.
    void PlaceCamera(Step& step);

    engine::Ref<Game> game_;
    engine::Ref<Character> character_;
    engine::Ref<engine::Transform> characterTransform_;
    engine::Ref<engine::CharacterController> characterController_;
    engine::Ref<CharacterCamera> characterCamera_;
    engine::Ref<engine::Transform> characterCameraTransform_;
    Curve offsetDeltaCurve;
    float tunnelStartZ = 0.0f;
};

ENGINE_ENUM_TABLE(Running::RunPositions, ZARVO_RUNNING_RUNPOSITIONS);
