/*
 * Gives the player's runner its own rules around BasePlayer's movement: most overrides do their
 * own check or bookkeeping and then hand on to the base method. Initialize looks up the neighbours
 * and subscribes HandleRevive to the revive event, and OnDisable takes that back. Jump arms a
 * train-jump watch through startedJumpFromGround, trainJump and trainJumpSampleZ, which
 * ApplyGravity then follows until the landing. While isInOneway is set, lane changes turn into
 * side stumbles. Neighbours may be absent: the methods then fall back or do less, and several log
 * the gap once.
 */
#include "game/runner/character.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"
#include "game/common/utility.h"
#include "game/progression/tasks_manager.h"
#include "game/race/match_ingame_screen.h"
#include "game/race/race_manager.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/run/speed.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/following_guard.h"
#include "game/track/on_trigger_object.h"
#include "game/track/track.h"
#include "game/track/track_piece.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

// BasePlayer's designer fields are listed again beside the runner's own; run-time state is left
// out.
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

// The base runs first because it fills characterModel, which is read below. May run again:
// HandleRevive is added only when the Revive found differs from the one held, so one revive never
// calls it twice.
void Character::Initialize() {
    BasePlayer::Initialize();
    running.Reset(Running::Instance());
    if (!running) LogMissingOnce(Missing::Running, "Character: no Running state in the scene");
    if (Revive* sequence = Revive::Instance()) {
        if (revive.get() != sequence) {
            if (Revive* old = revive.get()) old->OnRevive.Remove(this, &Character::HandleRevive);
            revive.Reset(sequence);
            sequence->OnRevive.Add(this, &Character::HandleRevive);
        }
    } else {
        LogMissingOnce(Missing::Revive,
                       "Character: no Revive in the scene; a revive will not end the stumble");
    }
    if (characterModel) characterRoot.Reset(characterModel->transform());
    characterCamera.Reset(CharacterCamera::Instance());
    guard.Reset(FollowingGuard::Instance());
    if (!guard) LogMissingOnce(Missing::Chaser, "Character: no FollowingGuard in the scene");
}

// Clearing the reference matters as much as unsubscribing: if revive still held the same object,
// the next Initialize would take it as already subscribed and skip HandleRevive.
void Character::OnDisable() {
    if (Revive* sequence = revive.get()) sequence->OnRevive.Remove(this, &Character::HandleRevive);
    revive.Reset();
    BasePlayer::OnDisable();
}

// Each neighbour owns one bit of missingLogged_, for example Chaser, enumerator 2, owns mask 4.
// Callers that pass the same neighbour share the bit, so once CalcOnTrackPiece has reported Track,
// SetBackToCheckPoint stays silent about it.
void Character::LogMissingOnce(Missing neighbour, const char* message) {
    const unsigned bit = 1u << static_cast<unsigned>(neighbour);
    if (missingLogged_ & bit) return;
    missingLogged_ |= bit;
    engine::Log::Info(message, this);
}

// Needed besides BasePlayer's method of the same name, which is private there and cannot be called
// from here.
engine::Transform* Character::BodyTransform() const {
    if (const engine::CharacterController* body = characterController.get()) return body->transform();
    return transform();
}

// A runner without a Game counts as outside a race; the two queries below treat a missing Game or
// Track the same way.
bool Character::IsInRace() const {
    const Game* runGame = game.get();
    return runGame && runGame->IsInRaceGame();
}

bool Character::IsInFlight() const {
    const Game* runGame = game.get();
    return runGame && runGame->IsInFlypackMode();
}

bool Character::OnTutorialTrack() const {
    const Track* laid = track.get();
    return laid && laid->IsRunningOnTutorialTrack();
}

// Follows a jump that Jump armed: in the air it samples what lies below, and on landing it decides
// whether a train was cleared. The event needs all three: a jump begun on the ground, a train seen
// below, and a landing back on the ground.
void Character::ApplyGravity() {
    const engine::CharacterController* body = characterController.get();
    const bool grounded = body && body->isGrounded();
    const Running* state = running.get();
    // Without a Running state the position counts as ground, so a landing still ends the watch.
    const Running::RunPositions runPosition =
        state ? state->currentRunPosition : Running::RunPositions::ground;
    // The downward speed is required because a controller may still report ground just after
    // take-off, which would otherwise end the jump at once.
    if (verticalSpeed < 0.0f && grounded) {
        if (startedJumpFromGround && trainJump && runPosition == Running::RunPositions::ground)
            NotifyOnJumpOverTrain();
        // Touching down while the position is still air keeps the watch alive for a later landing.
        // A landing elsewhere than on the ground ends it without the event.
        if (runPosition != Running::RunPositions::air) startedJumpFromGround = false;
    } else if (startedJumpFromGround && z > trainJumpSampleZ) {
        // Solid trains only: a coin or a zone volume above the roof must not hide the train.
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(position(), {0.0f, -1.0f, 0.0f}, hit, engine::Physics::kInfinity,
                                     engine::Physics::kAllLayers, engine::QueryTriggers::Ignore)) {
            const std::string& tag = hit.collider->tag();
            // Stays set for the rest of the jump, so one sample over a train is enough; Jump
            // clears it at the next armed take-off.
            if (tag == "HitMovingTrain" || tag == "HitTrain") trainJump = true;
        }
        // Spaces the rays by distance, not by frame. A take-off at z 100 with length 10 sets the
        // first mark at 110; a frame at z 112 casts and moves the mark to 120, not 122. At most
        // one ray is cast a frame, so after a long step the marks catch up over the following
        // frames.
        trainJumpSampleZ += trainJumpSampleLength;
    }
    BasePlayer::ApplyGravity();
}

// Repeats ChangeTrack's refusal for a caller that starts the routine directly.
engine::Routine Character::ChangeTrackCoroutine(int move, float duration) {
    if (isInOneway) {
        StumbleAgainstOneWay();
        co_return;
    }
    co_await BasePlayer::ChangeTrackCoroutine(move, duration);
}

// Compares the lane target as it stands, not the requested move. With onewayId 1, a target of 2
// stumbles on the right, 0 on the left, and 1 does nothing.
void Character::StumbleAgainstOneWay() {
    if (trackIndexTarget > onewayId)
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, "side");
    else if (trackIndexTarget < onewayId)
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, "side");
}

// A runner that is off the ground without having jumped may still take off while it falls slowly:
// with the default tolerance of -30, a vertical speed of -10 allows it and -40 does not.
void Character::Jump() {
    if (isInsideUnderpass || isStairing()) return;
    const Running* state = running.get();
    // Landing from a flight or a bounce: an airborne runner only queues its jump.
    const bool canJump = !(state && state->transitionFromHeight) && !isJumping && verticalSpeed <= 0.0f &&
                         verticalSpeed > verticalSpeed_jumpTolerance;
    const engine::CharacterController* body = characterController.get();
    // Decides only whether the train-jump watch is armed. The base method receives canJump and not
    // this value, so a grounded take-off is left for it to recognise.
    const bool takesOff = canJump || (body && body->isGrounded());
    // A jump from anywhere but the ground, such as a roof, leaves the watch as it was. The first
    // sample lies one full length ahead of the take-off point.
    if (takesOff && state && state->currentRunPosition == Running::RunPositions::ground) {
        startedJumpFromGround = true;
        trainJump = false;
        trainJumpSampleZ = z + trainJumpSampleLength;
    }
    BasePlayer::Jump(canJump);
}

// Reports whole seconds, cut and not rounded: 7.9 seconds count as 7. The progress is removed
// right after the report so that separate stretches do not add up, and the stamp moves last
// because the report is measured from the old one.
void Character::ReportTimeInLane() {
    const float now = engine::Time::time();
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::StayInOneLane, static_cast<std::int32_t>(now - sameLaneTimeStamp), -1);
    tasks.RemoveProgressForThis(TaskTarget::StayInOneLane);
    sameLaneTimeStamp = now;
}

// The time is reported before the one-way test, so even a refused change restarts the lane timer.
void Character::ChangeTrack(int movement, float duration) {
    ReportTimeInLane();
    // Refused before the base rule, which would stop a change in progress between two lanes.
    if (isInOneway) {
        StumbleAgainstOneWay();
        return;
    }
    BasePlayer::ChangeTrack(movement, duration);
}

void Character::Restart() {
    BasePlayer::Restart();
    ishaloing = false;
    isInSprint = false;
    if (FollowingGuard* chaser = guard.get())
        chaser->Restart(true);
    else
        LogMissingOnce(Missing::Chaser, "Character: no FollowingGuard in the scene");
    // Every endless run starts with the chaser close behind.
    const Game* runGame = game.get();
    // A missing Game is treated as an endless run. In the other modes the flag is simply cleared,
    // as no stumble is wanted at the start.
    if (!runGame || runGame->IsInEndlessGame())
        StartStumble();
    else
        isStumbling = false;
    // A jump cut short by the restart must not be counted as a train jump at the first landing of
    // the new run.
    startedJumpFromGround = false;
    sameLaneTimeStamp = engine::Time::time();
    // The collider sets, their flags and onewayId are reset together so that they agree; volumes
    // entered in the last run must not lock a lane in this one.
    cavelaneColliders.clear();
    onewayColliders.clear();
    isInOneway = false;
    isInsideCavelane = false;
    onewayId = -1;
    SetOnTrackPiece(nullptr);
}

void Character::Roll() {
    const Running* state = running.get();
    BasePlayer::Roll(state && state->transitionFromHeight);
}

// Prefers the race manager of the runner's own Game and falls back to the scene's; with neither,
// nothing is recorded.
void Character::AddRaceHandle(PClient::SingleRaceHandleData::Type type) {
    RaceManager* race = game ? game->GetRaceManager() : nullptr;
    if (!race) race = RaceManager::Instance();
    if (race) race->AddHandle(type);
}

void Character::HandleOnHalo(engine::Transform* obstacle) {
    BasePlayer::HandleOnHalo(obstacle);
    AddRaceHandle(PClient::SingleRaceHandleData::Type::OnHalo);
    if (Speed* pace = speed.get()) pace->ActivateHalo();
    UIBaseScreen* screen = UIScreenController::isInstanced()
                               ? UIScreenController::Instance()->GetScreenFromCache("MatchIngameUI")
                               : nullptr;
    if (MatchIngameScreen* ingame = screen ? screen->GetComponent<MatchIngameScreen>() : nullptr)
        ingame->EndEnergySprint();
    else
        LogMissingOnce(Missing::RaceScreen,
                       "Character: no \"MatchIngameUI\" screen to end the energy sprint");
    // A null obstacle still gets the whole halo; there is just nothing to take off the track.
    if (!obstacle) return;
    if (TrackPiece* chunk = Utility::GetTypeFromParent<TrackPiece>(obstacle))
        chunk->DeactivateObstacle(obstacle->gameObject());
    else
        LogMissingOnce(Missing::ObstacleChunk, "Character: a halo obstacle outside any chunk stays in place");
}

bool Character::isStairing() const {
    const Running* state = running.get();
    return state && state->inStair;
}

// Resumes at the chunk already known instead of scanning from the first. It relies on the chunks
// being ordered by rising StartZ: at z 250 with starts 90, 180 and 270, the search from 90 tests
// two chunks and stops at 270. If none matches, a known chunk that is still laid is kept.
void Character::CalcOnTrackPiece() {
    const Track* laid = track.get();
    if (!laid) {
        LogMissingOnce(Missing::Track, "Character: no Track to find the chunk under the runner");
        return;
    }
    const std::vector<engine::Ref<TrackPiece>>& pieces = laid->ActiveTrackPieces();
    std::size_t first = 0;
    if (const TrackPiece* current = onTrackPiece_.get()) {
        const auto found = std::find_if(pieces.begin(), pieces.end(),
                                        [current](const engine::Ref<TrackPiece>& p) { return p == current; });
        // The known chunk is no longer laid, so it is forgotten and the search starts from the
        // first one.
        if (found == pieces.end())
            SetOnTrackPiece(nullptr);
        else
            first = static_cast<std::size_t>(found - pieces.begin());
    }
    for (std::size_t i = first; i < pieces.size(); ++i) {
        TrackPiece* piece = pieces[i].get();
        if (!piece) continue;
        if (piece->StartZ() > z) break;
        if (piece->CheckIfOnTrackPiece(z)) {
            SetOnTrackPiece(piece);
            break;
        }
    }
}

// The lane fields jump to the initial lane at once, while x and z travel there in the routine. The
// movement in progress and the chained one are zeroed so that neither carries over to the
// checkpoint.
void Character::SetBackToCheckPoint(float zoomTime) {
    const Track* laid = track.get();
    if (!laid) {
        LogMissingOnce(Missing::Track, "Character: no Track to find the last checkpoint");
        return;
    }
    const float newZ = laid->GetLastCheckPoint(z);
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = static_cast<float>(initialTrackIndex);
    trackMovement = trackMovementNext = 0;
    StartCoroutine(MoveCharacterToPosition(laid->GetTrackX(initialTrackIndex), newZ, zoomTime));
}

// Takes the runner out of play before moving it: no state to step it, no collisions, and the
// controller off. Everything is restored before the Running state returns, because that state
// needs a working controller.
engine::Routine Character::MoveCharacterToPosition(float newX, float newZ, float time) {
    const float oldX = x;
    const float oldZ = z;
    if (Game* runGame = game.get()) runGame->ChangeState(nullptr);
    stopColliding = true;
    if (engine::CharacterController* body = characterController.get()) body->set_enabled(false);
    NotifyOnTutorialMoveBackToCheckPoint(time);
    // Held by the routine while the tween runs, so its callback holds only two pointers and needs no heap.
    const struct { float fromX, fromZ, toX, toZ; } move{oldX, oldZ, newX, newZ};
    // Only the x and z fields are driven, eased at both ends: from z 300 to z 100, t 0.5 gives
    // 200.
    co_await myTween::To(time, 0.0f, 1.0f, [this, &move](float t) {
        x = engine::Mathf::SmoothStep(move.fromX, move.toX, t);
        z = engine::Mathf::SmoothStep(move.fromZ, move.toZ, t);
    });
    if (engine::CharacterController* body = characterController.get()) body->set_enabled(true);
    NotifyOnTutorialStartFromCheckPoint();
    stopColliding = false;
    if (Game* runGame = game.get()) runGame->ChangeState(running.get());
}

void Character::MoveCharacterToRevivePosition() {
    const TrackPiece* piece = OnTrackPiece();
    const Track* laid = track.get();
    if (!piece || !laid) return;
    const int lane = piece->GetLastCheckPoint_Number(z);
    // No lane to revive in: the runner stays exactly where it is.
    if (lane == -1) return;
    trackIndex = trackIndexTarget = lane;
    trackIndexPosition = static_cast<float>(lane);
    trackMovement = trackMovementNext = 0;
    x = laid->GetTrackX(lane);
    engine::Transform* body = BodyTransform();
    glm::vec3 at = body->position();
    // Only the height is written to the body, and z is kept. The new lane exists just in the
    // fields until MoveForward steps from them.
    at.y = 15.0f;
    body->SetPosition(at);
    MoveForward();
}

// The cap at zero cancels any rise at once: with gravity 200 and a 0.02 second frame, a speed of
// 60 would become 56 and is set to 0. From rest the speed goes to -4, then -8. Without an enabled
// controller the speed is left untouched.
void Character::MoveWithGravity() {
    engine::CharacterController* body = characterController.get();
    if (!body || !body->enabled()) return;
    const float dt = engine::Time::deltaTime();
    verticalSpeed = std::min(verticalSpeed - gravity * dt, 0.0f);
    body->Move({0.0f, verticalSpeed * dt, 0.0f});
}

// The flag is set after the event, so listeners still see isInSprint false.
void Character::HandleSprintStart() {
    AddRaceHandle(PClient::SingleRaceHandleData::Type::StartSprint);
    if (Speed* pace = speed.get()) pace->ActivateSprintSpeed();
    NotifyOnSprintStart();
    isInSprint = true;
}

// Asks Speed to ease back and leaves the rest to the callback, so isInSprint stays true until that
// runs. Listeners of the end event also still see it true.
void Character::HandleSprintEnd() {
    AddRaceHandle(PClient::SingleRaceHandleData::Type::EndSprint);
    engine::Ref<Character> self(this);
    auto ended = [self] {
        // The callback may run after the runner is gone, so it asks the reference again instead of
        // using this.
        if (Character* runner = self.get()) {
            runner->NotifyOnSprintEnd();
            runner->isInSprint = false;
        }
    };
    if (Speed* pace = speed.get()) {
        pace->DeactivateSprintSpeed(ended);
    } else {
        LogMissingOnce(Missing::Speed, "Character: no Speed to ease back; the sprint ends at once");
        ended();
    }
}

void Character::HandleSpeedupStart() {
    AddRaceHandle(PClient::SingleRaceHandleData::Type::StartSpeedup);
    if (Speed* pace = speed.get()) pace->ActivateHighSpeedInfo(false);
    NotifyOnSpeedupStart();
}

// Ends like the sprint, through a callback handed to Speed, but has no flag to clear.
void Character::HandleSpeedupEnd() {
    AddRaceHandle(PClient::SingleRaceHandleData::Type::EndSpeedup);
    engine::Ref<Character> self(this);
    auto ended = [self] {
        if (Character* runner = self.get()) runner->NotifyOnSpeedupEnd();
    };
    if (Speed* pace = speed.get()) {
        pace->DeactivateHighSpeedInfo(ended);
    } else {
        LogMissingOnce(Missing::Speed, "Character: no Speed to ease back; the speed-up ends at once");
        ended();
    }
}

// Stopping the runner's own routines does not reach StumbleDecay, which runs on the chaser, so the
// stumble is ended explicitly.
void Character::HandleRevive() {
    StopAllCoroutines();
    StopStumble();
}

// Raises the event and finishes without waiting; FallIntoWaterSequence works the same way.
engine::Routine Character::HitByTrainSequence() {
    NotifyOnHitByTrain();
    co_return;
}

engine::Routine Character::FallIntoWaterSequence() {
    NotifyOnFallIntoWater();
    co_return;
}

void Character::KillSwitchOn() {
    if (Game* runGame = game.get()) runGame->Die();
}

void Character::TimeOut() {
    NotifyCriticalHit();
}

// False without a Running state, unlike ApplyGravity, which then assumes the ground.
bool Character::IsRunningOnGround() const {
    const Running* state = running.get();
    return state && state->currentRunPosition == Running::RunPositions::ground;
}

// The body is put back to -199, just inside the limit, so the correction does not repeat unless it
// falls past -200 again. Its vertical speed is not changed here.
void Character::Update() {
    engine::Transform* body = BodyTransform();
    glm::vec3 at = body->position();
    if (at.y < -200.0f) {
        at.y = -199.0f;
        body->SetPosition(at);
    }
    if (Speed* pace = speed.get()) pace->SetCurrentSpeedToLevelSpeed();
}
