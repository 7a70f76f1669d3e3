#pragma once
// The player's runner, a scene singleton: the lane, jump and fall rules of every runner plus what happens
// when it meets the world (pickups, zones, bushes, water, side walls, obstacles from the front, the side
// or a corner), stumbles and their decay, fatal hits and their type, passed obstacles and train jumps, the
// tutorial's return to a checkpoint, the revive placement, the chunk under the runner, and in a race the
// speed strips, the energy sprint, the finish line and the halo instead of a crash.
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/race/single_race_handle_data.h"
#include "game/runner/base_player.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class CharacterCamera;
class FollowingGuard;
class OnTriggerObject;
class Revive;
class Running;
class TrackPiece;

// clang-format off
#define ZARVO_CHARACTER_OBSTACLETYPE(X) \
    X(JumpHighBarrier, 0) X(JumpTrain, 1) X(RollBarrier, 2) X(JumpBarrier, 3) X(None, 4)
// clang-format on

class Character : public BasePlayer {
  public:
    // Obstacle triggers by tag, for passed-obstacle detection.
    ENGINE_ENUM_DECLARE(ObstacleType, ZARVO_CHARACTER_OBSTACLETYPE);

    // The scene's runner, found by type on first use and cached; null while there is none.
    static Character* Instance();

    Character();
    ~Character() override;

    // Designer fields.
    float stumbleDecayTime = 5.0f;
    // The jump height the track's coin arcs use when laid for super shoes; the runner's own jumps do not.
    float jumpHeightSuperShoes = 40.0f;
    engine::Ref<OnTriggerObject> coinMagnetCollider;
    engine::Ref<OnTriggerObject> coinMagnetLongCollider;

    // Filled by Initialize.
    engine::Ref<Running> running;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<FollowingGuard> guard;
    engine::Ref<Revive> revive;

    // Run-time state.
    bool isStumbling = false;
    std::set<const engine::Collider*> underpassColliders;
    std::set<const engine::Collider*> cavelaneColliders;
    std::set<const engine::Collider*> onewayColliders;
    bool isInsideUnderpass = false;
    bool isInsideCavelane = false;
    bool isInOneway = false;
    float cavelaneMaxY = 0.0f;  // the camera's ceiling in the covered section
    int onewayId = -1;          // the lane of the last one-way volume entered
    std::string lastHitTag;     // decides the type of a fatal hit
    ObstacleType lastObstacleTriggerType = ObstacleType::JumpHighBarrier;
    int lastObstacleTriggerTrackIndex = 0;
    bool startedJumpFromGround = false;
    bool trainJump = false;
    float trainJumpSampleLength = 10.0f;
    float trainJumpSampleZ = 0.0f;
    // Game time of the last lane change; the pause screen, the countdown and the missions reset it too.
    float sameLaneTimeStamp = 0.0f;

    bool IsStumbling() const { return isStumbling; }
    void SetIsStumbling(bool value) { isStumbling = value; }
    bool IsInsideUnderpass() const { return isInsideUnderpass; }
    bool IsInsideCavelane() const { return isInsideCavelane; }
    // Higher than 20 above the ground.
    bool IsAboveGround() const { return position().y > 20.0f; }

    // The laid chunk under the runner; the track clears it when it restarts.
    TrackPiece* OnTrackPiece() const { return onTrackPiece_.get(); }
    void SetOnTrackPiece(TrackPiece* piece);

    // Events; each is raised only while someone listens.
    engine::Event<> OnHitByTrain;
    engine::Event<> OnFallIntoWater;
    engine::Event<> OnJumpIfHitByTrain;
    engine::Event<> OnJumpOverTrain;
    engine::Event<ObstacleType> OnPassedObstacle;
    engine::Event<> OnRollGuard;
    engine::Event<float> OnTutorialMoveBackToCheckPoint;
    engine::Event<> OnTutorialStartFromCheckPoint;
    engine::Event<> OnSpeedUpStart;
    engine::Event<> OnSpeedUpEnd;
    engine::Event<> OnSprintStart;
    engine::Event<> OnSprintEnd;

    void NotifyOnHitByTrain();
    void NotifyOnFallIntoWater();
    void NotifyOnJumpIfHitByTrain();
    void NotifyOnJumpOverTrain();
    void NotifyOnTutorialMoveBackToCheckPoint(float duration);
    void NotifyOnTutorialStartFromCheckPoint();
    void NotifyOnSpeedupStart();
    void NotifyOnSpeedupEnd();
    void NotifyOnSprintStart();
    void NotifyOnSprintEnd();

    // BasePlayer's extension points.
    void Initialize() override;
    void OnCharacterColliderEnter(engine::Collider& collider) override;
    void OnCharacterColliderExit(engine::Collider& collider) override;
    void ApplyGravity() override;
    engine::Routine ChangeTrackCoroutine(int move, float duration) override;
    void Jump() override;
    using BasePlayer::Jump;
    void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                       const std::string& colliderName) override;
    void ChangeTrack(int movement, float duration) override;
    void Restart() override;
    void Roll() override;
    using BasePlayer::Roll;
    void HandleOnHalo(engine::Transform* obstacle) override;
    bool isStairing() const override;

    // Reports a fatal hit typed by lastHitTag.
    void NotifyCriticalHit();
    void StartStumble();
    void StopStumble();
    // Ends a stumble after stumbleDecayTime; runs on the chaser so the runner's own stops leave it.
    engine::Routine StumbleDecay();
    // Finds the laid chunk under the runner.
    void CalcOnTrackPiece();
    void SetBackToCheckPoint(float zoomTime);
    engine::Routine MoveCharacterToPosition(float newX, float newZ, float time);
    void MoveCharacterToRevivePosition();
    // Lets the runner fall with gravity during the death sequence.
    void MoveWithGravity();
    void ForceLeaveCavelane();
    void ResetOneway();
    void HandleSprintStart();
    void HandleSprintEnd();
    void HandleSpeedupStart();
    void HandleSpeedupEnd();
    void HandleRevive();
    static ObstacleType ObstacleTypeByTag(const std::string& tag);

    // Kept without callers, as the runner has always offered them.
    engine::Routine HitByTrainSequence();
    engine::Routine FallIntoWaterSequence();
    void KillSwitchOn();
    void TimeOut();
    bool IsRunningOnGround() const;
    void ResetOnTrackPiece(TrackPiece* piece) { SetOnTrackPiece(piece); }

    // Keeps a falling runner above -200; in a race the speed follows its level speed.
    void Update() override;

    void OnDisable() override;

  private:
    // Neighbours whose absence is logged once per runner rather than every frame.
    enum class Missing : unsigned { Game, Running, Chaser, Revive, RaceScreen, ObstacleChunk, Track, Speed };

    void LogMissingOnce(Missing neighbour, const char* message);
    engine::Transform* BodyTransform() const;
    bool IsInRace() const;
    bool IsInFlight() const;
    bool OnTutorialTrack() const;
    bool OnLayer(const engine::Collider& collider, int layer) const;
    // The rules of the endless modes and of a race for one collider entered.
    void EnterEndless(engine::Collider& collider);
    void EnterRace(engine::Collider& collider);
    // Pickups are collected only in the runner's own height band; true when this one was.
    bool TryPickup(engine::Collider& collider, bool anyBand);
    void HitObstacle(engine::Collider& collider);
    void BounceBack(int movement);
    // A lane change inside a one-way volume: a side stumble toward the locked lane, or nothing in it.
    void StumbleAgainstOneWay();
    void ReportTimeInLane();
    void AddRaceHandle(PClient::SingleRaceHandleData::Type type);

    engine::Ref<TrackPiece> onTrackPiece_;
    unsigned missingLogged_ = 0;
};

ENGINE_ENUM_TABLE(Character::ObstacleType, ZARVO_CHARACTER_OBSTACLETYPE);
