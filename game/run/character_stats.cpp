#include "game/run/character_stats.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/run/game_stats.h"

ENGINE_FIELDS(CharacterStats);

namespace {

// The bump mission a stumble counts toward, by the obstacle collider's name; none for the track's edge.
std::optional<TaskTarget> BumpTarget(const std::string& colliderName) {
    static const std::unordered_map<std::string_view, std::optional<TaskTarget>> kByName = {
        {"lightSignal", TaskTarget::BumpLightSignal},
        {"bush", TaskTarget::BumpBush},
        {"powerbox", TaskTarget::BumpBush},
        {"side", std::nullopt},
        {"collider", std::nullopt},
        {"collider stumble", TaskTarget::BumpTrain},
        {"blocker_jump", TaskTarget::BumpBarrier},
        {"blocker_roll", TaskTarget::BumpBarrier},
        {"blocker_standard", TaskTarget::BumpBarrier},
    };
    auto found = kByName.find(colliderName);
    return found == kByName.end() ? std::optional<TaskTarget>(TaskTarget::BumpTrain) : found->second;
}

}  // namespace

void CharacterStats::Start() {
    Character* character = gameObject()->GetComponent<Character>();
    if (!character) character = Character::Instance();
    character_.Reset(character);
    if (!character) {
        engine::Log::Warning("CharacterStats: no runner to count; the run's statistics stay at zero");
        return;
    }
    character->OnChangeTrack.Add(this, &CharacterStats::OnChangeTrack);
    character->OnJump.Add(this, &CharacterStats::OnJump);
    character->OnRoll.Add(this, &CharacterStats::OnRoll);
    character->OnPassedObstacle.Add(this, &CharacterStats::OnPassedObstacle);
    character->OnJumpOverTrain.Add(this, &CharacterStats::OnJumpOverTrain);
    character->OnCriticalHit.Add(this, &CharacterStats::OnCriticalHit);
    character->OnStumble.Add(this, &CharacterStats::OnStumble);
}

void CharacterStats::OnChangeTrack(BasePlayer::OnChangeTrackDirection /*direction*/) {
    ++GameStats::Instance().trackChanges;
}

void CharacterStats::OnJump() {
    GameStats& stats = GameStats::Instance();
    stats.SetJumps(stats.jumps() + 1);
}

void CharacterStats::OnRoll() {
    GameStats& stats = GameStats::Instance();
    stats.SetRolls(stats.rolls() + 1);
    const Character* character = character_.get();
    switch (character ? character->trackIndex : -1) {
        case 0:
            stats.SetRollsLeftTrack(stats.rollsLeftTrack() + 1);
            break;
        case 1:
            stats.SetRollsCenterTrack(stats.rollsCenterTrack() + 1);
            break;
        case 2:
            stats.SetRollsRightTrack(stats.rollsRightTrack() + 1);
            break;
        default:
            break;
    }
}

void CharacterStats::OnPassedObstacle(Character::ObstacleType type) {
    GameStats& stats = GameStats::Instance();
    switch (type) {
        case Character::ObstacleType::JumpHighBarrier:
            stats.SetJumpBarrier(stats.jumpBarrier() + 1);
            stats.SetJumpHighBarrier(stats.jumpHighBarrier() + 1);
            break;
        case Character::ObstacleType::JumpTrain:
            stats.SetJumpsOverTrains(stats.jumpsOverTrains() + 1);
            break;
        case Character::ObstacleType::RollBarrier:
            stats.SetDodgeBarrier(stats.dodgeBarrier() + 1);
            break;
        case Character::ObstacleType::JumpBarrier:
            stats.SetJumpBarrier(stats.jumpBarrier() + 1);
            break;
        case Character::ObstacleType::None:
            break;
    }
}

void CharacterStats::OnJumpOverTrain() {
    GameStats& stats = GameStats::Instance();
    stats.SetJumpsOverTrains(stats.jumpsOverTrains() + 1);
}

void CharacterStats::OnCriticalHit(BasePlayer::CriticalHitType type) {
    GameStats& stats = GameStats::Instance();
    switch (type) {
        case BasePlayer::CriticalHitType::MovingTrain:
            stats.SetMovingTrainHit(stats.movingTrainHit() + 1);
            break;
        case BasePlayer::CriticalHitType::FallIntoWater:
            stats.SetFallIntoWater(stats.fallIntoWater() + 1);
            break;
        case BasePlayer::CriticalHitType::Train:
            stats.SetTrainHit(stats.trainHit() + 1);
            break;
        case BasePlayer::CriticalHitType::Barrier:
            stats.SetBarrierHit(stats.barrierHit() + 1);
            break;
        case BasePlayer::CriticalHitType::HitObstacle: {
            // The runner reports trains and barriers both as HitObstacle; the tag tells them apart, so the
            // crash missions can count.
            const Character* character = character_.get();
            const std::string_view tag =
                character ? std::string_view(character->lastHitTag) : std::string_view();
            if (tag == "HitTrain") stats.SetTrainHit(stats.trainHit() + 1);
            if (tag == "HitBarrier") stats.SetBarrierHit(stats.barrierHit() + 1);
            break;
        }
        case BasePlayer::CriticalHitType::DoubleStumble:
        case BasePlayer::CriticalHitType::None:
            break;
    }
}

void CharacterStats::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                               BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                               BasePlayer::StumbleVerticalHit /*verticalHit*/,
                               const std::string& colliderName) {
    if (const std::optional<TaskTarget> target = BumpTarget(colliderName)) {
        GameStats::Instance().ReportTask(*target, 1);
    }
}
