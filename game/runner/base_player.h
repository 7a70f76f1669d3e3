#pragma once
// Base of every runner on the track (the player's and the race opponents'): its place on the three
// lanes, the animated lane change, gravity, jumps and rolls, the forward step at its speed, where an
// obstacle was hit, the race halo, and the events the look, the sound, the statistics and the run
// controller listen to. It has no frame step of its own: the current runner state calls it.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/common/variable.h"
#include "game/common/variable_bool.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

class CharacterModel;
class Game;
class IPickup;
class Layers;
class OnTriggerObject;
class PickupParticles;
class Speed;
class Track;

// clang-format off
#define ZARVO_BASEPLAYER_STUMBLETYPE(X) X(Normal, 0) X(Bush, 1) X(Side, 2)
#define ZARVO_BASEPLAYER_STUMBLEHORIZONTALHIT(X) \
    X(Left, 0) X(LeftCorner, 1) X(Center, 2) X(RightCorner, 3) X(Right, 4)
#define ZARVO_BASEPLAYER_STUMBLEVERTICALHIT(X) X(Upper, 0) X(Middle, 1) X(Lower, 2)
#define ZARVO_BASEPLAYER_CRITICALHITTYPE(X) \
    X(HitObstacle, 0) X(DoubleStumble, 1) X(MovingTrain, 2) X(FallIntoWater, 3) X(Train, 4) X(Barrier, 5) \
    X(None, 6)
#define ZARVO_BASEPLAYER_ONCHANGETRACKDIRECTION(X) X(Left, 0) X(Right, 1)
#define ZARVO_BASEPLAYER_IMPACTX(X) X(Left, 0) X(Middle, 1) X(Right, 2)
#define ZARVO_BASEPLAYER_IMPACTY(X) X(Upper, 0) X(Middle, 1) X(Lower, 2)
#define ZARVO_BASEPLAYER_IMPACTZ(X) X(Before, 0) X(Middle, 1) X(After, 2)
// clang-format on

class BasePlayer : public engine::Behaviour {
  public:
    ENGINE_ENUM_DECLARE(StumbleType, ZARVO_BASEPLAYER_STUMBLETYPE);
    ENGINE_ENUM_DECLARE(StumbleHorizontalHit, ZARVO_BASEPLAYER_STUMBLEHORIZONTALHIT);
    ENGINE_ENUM_DECLARE(StumbleVerticalHit, ZARVO_BASEPLAYER_STUMBLEVERTICALHIT);
    ENGINE_ENUM_DECLARE(CriticalHitType, ZARVO_BASEPLAYER_CRITICALHITTYPE);
    ENGINE_ENUM_DECLARE(OnChangeTrackDirection, ZARVO_BASEPLAYER_ONCHANGETRACKDIRECTION);
    // Where on the obstacle's width, on its height and along its length the runner met it.
    ENGINE_ENUM_DECLARE(ImpactX, ZARVO_BASEPLAYER_IMPACTX);
    ENGINE_ENUM_DECLARE(ImpactY, ZARVO_BASEPLAYER_IMPACTY);
    ENGINE_ENUM_DECLARE(ImpactZ, ZARVO_BASEPLAYER_IMPACTZ);

    BasePlayer();
    ~BasePlayer() override;

    // Designer fields.
    float characterAngle = 45.0f;  // peak lean of the model during a lane change, degrees
    float gravity = 200.0f;        // world units per second squared
    float jumpHeightNormal = 20.0f;
    float verticalFallSpeedLimit = -1.0f;  // an airborne runner below this vertical speed starts falling
    float ColliderTrackWidth = 17.0f;      // its thirds make the side zones of GetImpactX
    float stumbleCornerTolerance = 15.0f;  // the corner zones of GetImpactZ
    engine::Ref<engine::CapsuleCollider> characterCollider;  // the hit volume; optional
    engine::Ref<Speed> speed;

    float haloDuration = 3.0f;
    int initialTrackIndex = 1;
    // A runner that left the ground without jumping may still jump while its vertical speed is above this.
    float verticalSpeed_jumpTolerance = -30.0f;
    void SetInitialTrackIndex(int index) { initialTrackIndex = index; }

    // Filled by Initialize.
    engine::Ref<Game> game;
    const Layers* layers = nullptr;
    engine::Ref<Track> track;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<CharacterModel> characterModel;
    engine::Ref<engine::Transform> focus;
    engine::Ref<engine::Transform> characterRoot;  // the model's own transform; the lane-change lean turns it
    engine::Ref<PickupParticles> CharacterPickupParticleSystem;
    engine::Ref<OnTriggerObject> characterColliderTrigger;

    // Run-time state.
    int trackIndex = 1;  // changes only when a lane change completes
    int trackIndexTarget = 1;
    float trackIndexPosition = 1.0f;  // fractional during a change
    int trackMovement = 0;            // -1, 0, +1: the change in progress
    int trackMovementNext = 0;        // a same-direction request chained when the change completes
    float x = 0.0f;
    float z = 0.0f;
    float verticalSpeed = 0.0f;
    float lastGroundedY = 0.0f;
    float jumpHeight = 20.0f;
    bool inAirJump = false;
    bool isJumping = false;
    bool isFalling = false;
    bool isRolling = false;
    Variable<bool> IsGrounded{false};
    VariableBool squeezeCollider;
    float characterRotation = 0.0f;
    bool stopColliding = false;
    bool ishaloing = false;
    float haloTime = 0.0f;
    bool isInSprint = false;

    // The runner's world position: its controller's, or its own object's while it has none.
    glm::vec3 position() const;
    int TrackIndex() const { return trackIndex; }
    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool value) { isJumping = value; }
    bool IsFalling() const { return isFalling; }
    void SetIsFalling(bool value) { isFalling = value; }
    bool IsRolling() const { return isRolling; }
    VariableBool& SqueezeCollider() { return squeezeCollider; }

    // Events; each is raised only while someone listens.
    engine::Event<OnChangeTrackDirection> OnChangeTrack;
    engine::Event<> OnHangtime;
    engine::Event<CriticalHitType> OnCriticalHit;
    engine::Event<> OnJump;
    engine::Event<> OnRoll;
    engine::Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&> OnStumble;
    engine::Event<engine::GameObject*> OnHaloStart;
    engine::Event<> OnHaloEnd;
    engine::Event<engine::Transform*> OnLanding;

    void NotifyOnChangeTrack(OnChangeTrackDirection direction);
    void NotifyOnHangtime();
    void NotifyOnCriticalHit(CriticalHitType type);
    void NotifyOnJump();
    void NotifyOnRoll();
    void NotifyOnStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                         const std::string& colliderName);
    void NotifyOnHaloStart(engine::GameObject* obstacle);
    void NotifyOnHaloEnd();

    // The runner's extension points, in the order the derived runners override them.
    virtual void Initialize();
    virtual void OnCharacterColliderEnter(engine::Collider& collider);
    virtual void OnCharacterColliderExit(engine::Collider& collider);
    virtual void OnCharacterColliderStay(engine::Collider& collider);
    virtual void ApplyGravity();
    virtual engine::Routine ChangeTrackCoroutine(int move, float duration);
    virtual void Jump();
    virtual void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                               const std::string& colliderName);
    virtual void ChangeTrack(int movement, float duration);
    virtual void Restart();
    virtual void Roll();
    virtual void NotifyOnLanding();
    virtual void HandleOnHalo(engine::Transform* obstacle);
    virtual bool isStairing() const;

    // One forward and vertical step; the state calls it after ApplyGravity.
    void MoveForward();
    void Jump(bool canJump);
    // Performs a queued in-air jump once grounded; the state calls it after its own work.
    void CheckInAirJump();
    void Roll(bool transitionFromHeight);
    // Ends a roll; called by the runner's animation when the roll clip is done.
    void EndRoll();
    float CalculateJumpVerticalSpeed(float height) const;
    float CalculateJumpVerticalSpeed() const;
    // The ground distance of one whole jump of `height` at forward `forwardSpeed`.
    float JumpLength(float forwardSpeed, float height) const;
    void ForceChangeTrack(int movement, float duration);
    // World x of the current lane's centre at distance 0.
    float GetTrackX() const;
    void NotifyPickup(IPickup* pickup);
    ImpactX GetImpactX(const engine::Collider& collider) const;
    ImpactY GetImpactY(const engine::Collider& collider) const;
    ImpactZ GetImpactZ(const engine::Collider& collider) const;
    void DelegateSqueeze(bool squeeze);
    void DelegateIsInGame(bool isInGame);
    // The halo countdown, run on the run controller.
    engine::Routine StopHalo();

    void OnDisable() override;

  protected:
    glm::vec3 savedColliderCenter_{0.0f};
    float savedColliderHeight_ = 0.0f;
    glm::vec3 savedControllerCenter_{0.0f};
    float savedControllerHeight_ = 0.0f;

  private:
    // The track's point for a lane offset and a distance; the plain coordinates while there is no track.
    // The track the runner was given, or the scene's when it was laid out after the runner woke.
    const Track* Lanes() const;
    glm::vec3 TrackPosition(float trackX, float trackZ) const;
    float LaneX(int lane) const;
    int NumberOfTracks() const;
    bool ControllerGrounded() const;
    // What the forward step moves: the controller's object, or the runner's own while it has none.
    engine::Transform* BodyTransform() const;
    // Lane coordinate, offset and lean at fraction `f` of a change.
    void PlaceInLane(float laneFrom, int laneTo, float xFrom, float xTo, float leanFrom, float sign, float f);
};

ENGINE_ENUM_TABLE(BasePlayer::StumbleType, ZARVO_BASEPLAYER_STUMBLETYPE);
ENGINE_ENUM_TABLE(BasePlayer::StumbleHorizontalHit, ZARVO_BASEPLAYER_STUMBLEHORIZONTALHIT);
ENGINE_ENUM_TABLE(BasePlayer::StumbleVerticalHit, ZARVO_BASEPLAYER_STUMBLEVERTICALHIT);
ENGINE_ENUM_TABLE(BasePlayer::CriticalHitType, ZARVO_BASEPLAYER_CRITICALHITTYPE);
ENGINE_ENUM_TABLE(BasePlayer::OnChangeTrackDirection, ZARVO_BASEPLAYER_ONCHANGETRACKDIRECTION);
ENGINE_ENUM_TABLE(BasePlayer::ImpactX, ZARVO_BASEPLAYER_IMPACTX);
ENGINE_ENUM_TABLE(BasePlayer::ImpactY, ZARVO_BASEPLAYER_IMPACTY);
ENGINE_ENUM_TABLE(BasePlayer::ImpactZ, ZARVO_BASEPLAYER_IMPACTZ);
