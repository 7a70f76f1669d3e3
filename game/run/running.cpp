#include "game/run/running.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/progression/tasks_manager.h"
#include "game/race/race_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running_step.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/track/tunnel.h"

ENGINE_FIELDS(Running, cameraOffset, cameraOffsetSmoothDuration, cameraAimOffset, cameraFOV,
              smoothCameraXDuration, ySmoothDuration, ySmoothDurationPogostick, characterChangeTrackLength,
              tunnelDelta, stairDeltaLength, upstairDelta, downstairDelta, transitionTimeFlypack,
              transitionTimeMax, speedupTransitionTime, speedupTransitionTimeLow);

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// A runner coming down from a flight enters between these heights.
constexpr float kFlightHandOverLow = 70.0f;
constexpr float kFlightHandOverHigh = 125.0f;
// Below this a bounce ends with the rolling hand-over.
constexpr float kBounceRollBelow = 155.0f;

}  // namespace

Running* Running::Instance() {
    return CachedInstance<Running>();
}

Running::Running() = default;
Running::~Running() = default;

void Running::Awake() {
    CacheNeighbours();
}

void Running::CacheNeighbours() {
    if (!game_) game_.Reset(Game::Instance());
    if (!character_) character_.Reset(Character::Instance());
    Character* character = character_.get();
    if (character && !characterTransform_) characterTransform_.Reset(character->transform());
    if (character && !characterController_) {
        engine::CharacterController* controller = character->GetComponent<engine::CharacterController>();
        characterController_.Reset(controller ? controller : Game::Charactercontroller());
    }
    if (!characterCamera_) characterCamera_.Reset(CharacterCamera::Instance());
    if (characterCamera_ && !characterCameraTransform_)
        characterCameraTransform_.Reset(characterCamera_->transform());

    // The subscriptions live as long as the runner.
    if (character && subscribedRunner_.get() != character) {
        subscribedRunner_.Reset(character);
        character->OnStumble.Add(this, [this](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                                              BasePlayer::StumbleVerticalHit, const std::string&) {
            if (CharacterCamera* camera = characterCamera_.get()) camera->Shake();
        });
        character->OnLanding.Add(this, &Running::UpdateGroundTag);
    }
}

engine::Routine Running::Begin() {
    CacheNeighbours();
    Character* character = character_.get();
    engine::CharacterController* controller = characterController_.get();
    if (!character || !controller) {
        engine::Log::Error("Running has no runner with a character controller; the state stands still", this);
        while (true) co_await engine::NextFrame();
    }
    if (!game_) engine::Log::Warning("Running has no run controller; its steps are skipped", this);
    if (!characterCamera_) engine::Log::Warning("Running has no camera rig; the camera is not placed", this);

    Step step;
    Enter(step);
    while (true) {
        RunStep(step);
        co_await engine::NextFrame();
    }
}

void Running::Enter(Step& step) {
    Character& character = *character_;
    engine::CharacterController& controller = *characterController_;
    CharacterCamera* camera = characterCamera_.get();

    inStair = false;
    transitionFromHeight = false;
    step.transitionWithRoll = false;
    step.transitionTimeLength = 0.0f;

    if (game_ && game_->IsInEndlessGame()) {
        const float height = character.position().y;
        if (height > kFlightHandOverLow && height < kFlightHandOverHigh) {
            step.transitionTimeLength = transitionTimeFlypack;
            transitionFromHeight = true;
        }
        if (transitionFromPogostick) {
            step.transitionTimeLength = transitionTimeMax;
            transitionFromHeight = true;
            if (height < kBounceRollBelow) step.transitionWithRoll = true;
        }
    }

    if (engine::CapsuleCollider* collider = character.characterCollider.get()) collider->SetEnabled(true);
    if (camera) camera->SetEnabled(true);
    ClearOffsetCurve();
    character.lastGroundedY = character.position().y;
    step.transitionTime = 0.0f;
    controller.Move(-kUp * 2.0f);

    const glm::vec3 runner = character.position();
    const glm::vec3 cameraPosition = camera ? camera->position : glm::vec3(0.0f);
    const glm::vec3 cameraTarget = camera ? camera->target : glm::vec3(0.0f);
    step.cameraPositionStart = cameraPosition;
    step.cameraPositionStartOffset = runner - cameraPosition;
    step.cameraTargetStartOffset = cameraPosition - cameraTarget;

    step.offset = SmoothDampVector3(cameraOffset, cameraOffsetSmoothDuration);
    const float cameraX = characterCameraTransform_ ? characterCameraTransform_->position().x : 0.0f;
    step.cameraX = SmoothDampFloat(cameraX, smoothCameraXDuration);
    step.aim = SmoothDampFloat(cameraAimOffset, cameraOffsetSmoothDuration);
    step.y = SmoothDampFloat(runner.y, transitionFromHeight ? ySmoothDurationPogostick : ySmoothDuration);
}

void Running::RunStep(Step& step) {
    Game* game = game_.get();
    Character& character = *character_;
    const float deltaTime = engine::Time::deltaTime();

    if (game) {
        game->LayTrackChunks();
        game->SetCurrentSpeed(game->CurrentLevelSpeed());
        game->HandleControls();
    }
    character.ApplyGravity();
    character.MoveForward();
    character.CalcOnTrackPiece();

    if (character.IsGrounded.Value() && transitionFromHeight && !step.transitionWithRoll)
        step.transitionTimeLength -= deltaTime * speedupTransitionTime;
    else if (step.transitionWithRoll)
        step.transitionTimeLength -= deltaTime * speedupTransitionTimeLow;

    PlaceCamera(step);

    character.CheckInAirJump();
    if (game) game->UpdateMeters();
    UpdateInAirRunPosition();
    UpdateRunStateMeters();
}

void Running::HandleCriticalHit(BasePlayer::CriticalHitType type) {
    if (type != BasePlayer::CriticalHitType::FallIntoWater) {
        if (CharacterCamera* camera = characterCamera_.get()) camera->Shake();
    }
    if (Game* game = game_.get()) game->Die();
}

void Running::HandleDoubleTap() {}

void Running::HandleSwipe(SwipeDir swipeDir) {
    Game* game = game_.get();
    Character* character = character_.get();
    if (game && game->IsInRaceGame()) {
        using HandleType = PClient::SingleRaceHandleData::Type;
        HandleType type = HandleType::SwipeUp;
        bool recorded = true;
        switch (swipeDir) {
            case SwipeDir::Up:
                type = HandleType::SwipeUp;
                break;
            case SwipeDir::Down:
                type = HandleType::SwipeDown;
                break;
            case SwipeDir::Left:
                type = HandleType::SwipeLeft;
                break;
            case SwipeDir::Right:
                type = HandleType::SwipeRight;
                break;
            case SwipeDir::None:
                recorded = false;
                break;
        }
        if (recorded) {
            if (RaceManager* race = game->GetRaceManager())
                race->AddHandle(type);
            else
                engine::Log::Warning("A race swipe has no race manager to record it", this);
        }
    }
    if (!character) return;
    switch (swipeDir) {
        case SwipeDir::Up:
            character->Jump();
            break;
        case SwipeDir::Down:
            character->Roll();
            break;
        case SwipeDir::Left:
            character->ChangeTrack(-1, ChangeTrackDuration());
            break;
        case SwipeDir::Right:
            character->ChangeTrack(1, ChangeTrackDuration());
            break;
        case SwipeDir::None:
            break;
    }
}

float Running::ChangeTrackDuration() const {
    const Game* game = game_.get();
    return characterChangeTrackLength / (game ? game->CurrentSpeed() : 0.0f);
}

void Running::ClearOffsetCurve() {
    // Emptied key by key so the curve keeps its storage for the next tunnel.
    for (engine::AnimationCurve* axis :
         {&offsetDeltaCurve.curveX, &offsetDeltaCurve.curveY, &offsetDeltaCurve.curveZ}) {
        while (axis->length() > 0) axis->RemoveKey(axis->length() - 1);
    }
    offsetDeltaCurve.min = std::numeric_limits<float>::infinity();
    offsetDeltaCurve.max = -std::numeric_limits<float>::infinity();
}

float Running::RunnerZ() const {
    const Character* character = character_.get();
    return character ? character->z : 0.0f;
}

void Running::StartTunnel(float tunnelLength) {
    tunnelStartZ = RunnerZ();
    ClearOffsetCurve();
    offsetDeltaCurve.AddKey(0.0f, glm::vec3(0.0f), -kUp, -kUp);
    offsetDeltaCurve.AddKey(tunnelLength * 0.5f, kUp * tunnelDelta);
    offsetDeltaCurve.AddKey(tunnelLength, glm::vec3(0.0f), kUp * 0.001f, kUp * 0.001f);
}

void Running::EndTunnel() {}

void Running::StartStair(float stairLength, Tunnel* stair, float delta, float endSlope) {
    tunnelStartZ = RunnerZ();
    inStair = true;
    tunnel.Reset(stair);
    ClearOffsetCurve();
    offsetDeltaCurve.AddKey(0.0f, glm::vec3(0.0f), -kUp * endSlope, -kUp * endSlope);
    offsetDeltaCurve.AddKey(stairDeltaLength, kUp * delta);
    offsetDeltaCurve.AddKey(stairLength - stairDeltaLength, kUp * delta);
    offsetDeltaCurve.AddKey(stairLength, glm::vec3(0.0f), kUp * endSlope * 0.001f, kUp * endSlope * 0.001f);
}

void Running::StartUpstair(float stairLength, Tunnel* stair) {
    StartStair(stairLength, stair, upstairDelta, 1.0f);
}

void Running::EndUpstair() {
    inStair = false;
    tunnel.Reset(nullptr);
}

void Running::StartDownstair(float stairLength, Tunnel* stair) {
    StartStair(stairLength, stair, downstairDelta, -1.0f);
}

void Running::EndDownstair() {
    inStair = false;
    tunnel.Reset(nullptr);
    if (Character* character = character_.get()) character->lastGroundedY = character->position().y;
}

float Running::GetStairYAtZ() const {
    return GetStairYAtZ(RunnerZ());
}

float Running::GetStairYAtZ(float atZ) const {
    const Tunnel* stair = tunnel.get();
    if (!inStair || !stair) return 0.0f;
    return stair->GetYFromZ(atZ - tunnelStartZ);
}

float Running::GetDeltaY(float characterZ) const {
    const Tunnel* stair = tunnel.get();
    if (!inStair || !stair) return 0.0f;
    return stair->GetDeltaY(characterZ);
}

void Running::UpdateGroundTag(engine::Transform* characterTransform) {
    const Character* character = character_.get();
    const engine::Transform* root = character ? character->characterRoot.get() : nullptr;
    if (!root) root = characterTransform;
    if (!root) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(root->position(), -kUp, hit) || !hit.collider) return;
    const engine::Collider& surface = *hit.collider;
    if (surface.CompareTag("Ground")) {
        currentRunPosition = RunPositions::ground;
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::LandOnTrainInRow);
    } else if (surface.CompareTag("HitTrain")) {
        currentRunPosition = RunPositions::train;
        LandedOnTrain(&surface);
    } else if (surface.CompareTag("HitMovingTrain")) {
        currentRunPosition = RunPositions::movingTrain;
        LandedOnTrain(&surface);
    } else if (surface.CompareTag("Station")) {
        currentRunPosition = RunPositions::station;
    }
}

void Running::LandedOnTrain(const engine::Collider* /*trainCollider*/) {
    TasksManager::Instance().PlayerDidThis(TaskTarget::LandOnTrainInRow, 1, -1);
}

void Running::UpdateInAirRunPosition() {
    const engine::CharacterController* controller = characterController_.get();
    if (controller && !controller->isGrounded()) currentRunPosition = RunPositions::air;
}

void Running::UpdateRunStateMeters() {
    const Game* game = game_.get();
    const Character* character = character_.get();
    if (!game || !character) return;
    const float distance = game->CurrentSpeed() * engine::Time::deltaTime();
    GameStats& stats = GameStats::Instance();
    if (currentRunPosition == RunPositions::air) {
        stats.metersFly += distance;
        return;
    }
    switch (character->trackIndex) {
        case 0:
            stats.metersRunLeftTrack += distance;
            break;
        case 1:
            stats.metersRunCenterTrack += distance;
            break;
        case 2:
            stats.metersRunRightTrack += distance;
            break;
        default:
            break;
    }
    switch (currentRunPosition) {
        case RunPositions::ground:
            stats.metersRunGround += distance;
            break;
        case RunPositions::station:
            stats.metersRunStation += distance;
            break;
        case RunPositions::train:
        case RunPositions::movingTrain:
            stats.metersRunTrain += distance;
            break;
        case RunPositions::air:
            break;
    }
}
