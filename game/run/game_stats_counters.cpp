// The counters' setters: each stores the value, then reports the change to the missions (only when the
// new value is not 0).
#include <algorithm>

#include "game/progression/player_info.h"
#include "game/progression/statistics.h"
#include "game/race/record.h"
#include "game/run/game_stats.h"

// Every call with a nonzero value reports one coin, however far the value moved: going from 3 to 8
// stores 8 but reports 1, or 2 while the profile has double coins. The doubling applies to the
// report alone, not to the stored count. A reset to 0 still raises OnCoinsChanged, so listeners
// can follow it, but it raises no increase and leaves the missions alone.
void GameStats::SetCoins(int value) {
    coins_ = value;
    OnCoinsChanged.Invoke();
    if (value == 0) return;
    OnCoinsIncreased.Invoke();
    ReportTask(TaskTarget::EarnCoin, PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1);
    // The progress of the no-coins mission is wiped by the coin just counted; SetJumps, SetRolls
    // and SetPickedUpPowerups do the same to theirs.
    ClearTaskProgress(TaskTarget::NoCoinsWithoutScore);
}

void GameStats::SetJumps(int value) {
    jumps_ = value;
    OnJumpsChanged.Invoke();
    if (value == 0) return;
    ReportTask(TaskTarget::Jump, 1);
    ClearTaskProgress(TaskTarget::NoJumpsWithoutScore);
}

void GameStats::SetRolls(int value) {
    rolls_ = value;
    OnRollsChanged.Invoke();
    if (value == 0) return;
    ReportTask(TaskTarget::Roll, 1);
    ClearTaskProgress(TaskTarget::NoRollsWithoutScore);
}

// Besides the run's own count this raises the lifetime total in the profile, by one for each call
// with a nonzero value. The zero check has to come first: it lets the run's counter be reset
// without adding a pickup to the lifetime total.
void GameStats::SetPickedUpPowerups(int value) {
    pickedUpPowerups_ = value;
    if (value == 0) return;
    Statistics& lifetime = PlayerInfo::Instance().stats();
    lifetime.Set(Statistics::Stat::PickupPowerup, lifetime.Get(Statistics::Stat::PickupPowerup) + 1);
    ReportTask(TaskTarget::Powerups, 1);
    ClearTaskProgress(TaskTarget::NoPowerUpsWithoutScore);
}

// `counter` refers to the calling setter's own field, so the pickup setters below can share this
// path. A value of 0 also takes back the flag of `type`, which lets that type count toward the
// one-of-each mission again. A nonzero value leaves the flag to ReportOneOfEachPowerupIfApplicable
// and then reports one pickup to the type's own mission, `target`.
void GameStats::SetOneOfEachCounter(int& counter, int value, PropType type, TaskTarget target) {
    counter = value;
    if (value == 0) {
        TaskEachPowerupPickupStatus[type] = false;
        return;
    }
    ReportOneOfEachPowerupIfApplicable(type);
    ReportTask(target, 1);
}

void GameStats::SetFlypackPickups(int value) {
    SetOneOfEachCounter(flypackPickups_, value, PropType::flypack, TaskTarget::Jetpack);
}

void GameStats::SetHelmetPickups(int value) {
    SetOneOfEachCounter(helmetPickups_, value, PropType::hhelmet, TaskTarget::HHelmet);
}

void GameStats::SetCoinMagnetsPickups(int value) {
    SetOneOfEachCounter(coinMagnetsPickups_, value, PropType::coinmagnet, TaskTarget::Magnets);
}

void GameStats::SetDoubleMultiplierPickups(int value) {
    SetOneOfEachCounter(doubleMultiplierPickups_, value, PropType::doubleMultiplier,
                        TaskTarget::DoubleMultiplier);
}

// A loss reports no gain, it only breaks the row of wins. After two wins and a loss, WinDuels has
// been given 2 in all while the progress of WinDuelsInARow is cleared. A draw breaks the row as
// well.
void GameStats::SetDuelLosses(int value) {
    duelLosses_ = value;
    if (value != 0) ClearTaskProgress(TaskTarget::WinDuelsInARow);
}

void GameStats::SetDuelDraws(int value) {
    duelDraws_ = value;
    if (value != 0) ClearTaskProgress(TaskTarget::WinDuelsInARow);
}

void GameStats::SetEnergy(int value) {
    // Without a race record the energy has no cap.
    if (const Record* record = Record::Instance()) value = std::min(value, record->energyMax);
    // The comparison comes after the cap, so a gain at the maximum is no change: with energyMax
    // 100 and energy at 100, SetEnergy(130) becomes 100 and returns without an event. Zero gets no
    // special treatment here, so a drop to 0 raises the event.
    if (value == energy_) return;
    energy_ = value;
    OnEnergyChanged.Invoke();
}

void GameStats::SetScoreBoosterActivated(bool value) {
    scoreBoosterActivated_ = value;
    PlayerInfo& profile = PlayerInfo::Instance();
    // The profile's multiplier asks the current run's statistics, whichever object holds them now.
    profile.SetScoreBoosterQuery([] { return GameStats::Instance().scoreBoosterActivated(); });
    // Comes last, so a listener that asks for the multiplier already gets the new flag through the
    // query. It is sent even when the flag did not change.
    profile.TriggerOnScoreMultiplierChanged();
}

// Leaves coins_ alone, as do the other setters that split coins by power-up, lane or air: a coin
// taken with the magnet must also go through SetCoins to be in the total.
void GameStats::SetCoinsCoinMagnet(int value) {
    coinsCoinMagnet_ = value;
    if (value != 0) ReportTask(TaskTarget::CoinsWithMagnet, 1);
}

void GameStats::SetCoinsWithFlypack(int value) {
    coinsWithFlypack_ = value;
    if (value != 0) ReportTask(TaskTarget::CoinsWithJetpack, 1);
}

void GameStats::SetCoinsWithSpringJump(int value) {
    coinsWithSpringJump_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsWithPowerJumper, 1);
}

void GameStats::SetCoinsInAir(int value) {
    coinsInAir_ = value;
    if (value != 0) ReportTask(TaskTarget::EarnCoinWithoutTouchingGround, 1);
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    coinsCollectedOnLeftTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsLeftLane, 1);
}

void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    coinsCollectedOnCenterTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsCenterLane, 1);
}

void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    coinsCollectedOnRightTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::CollectCoinsRightLane, 1);
}

void GameStats::SetJumpsOverTrains(int value) {
    jumpsOverTrains_ = value;
    if (value != 0) ReportTask(TaskTarget::JumpTrain, 1);
}

void GameStats::SetRollsLeftTrack(int value) {
    rollsLeftTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollLeft, 1);
}

void GameStats::SetRollsCenterTrack(int value) {
    rollsCenterTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollCenter, 1);
}

void GameStats::SetRollsRightTrack(int value) {
    rollsRightTrack_ = value;
    if (value != 0) ReportTask(TaskTarget::RollRight, 1);
}

// DodgeBarriers is shared with SetJumpBarrier: one roll under a barrier and one jump over another
// give it 2, while RollUnderBarriers and JumpBarriers get 1 each.
void GameStats::SetDodgeBarrier(int value) {
    dodgeBarrier_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::RollUnderBarriers, 1);
    ReportTask(TaskTarget::DodgeBarriers, 1);
}

void GameStats::SetJumpBarrier(int value) {
    jumpBarrier_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::JumpBarriers, 1);
    ReportTask(TaskTarget::DodgeBarriers, 1);
}

// Only stored, with no report even for a nonzero value; JumpBarriers and DodgeBarriers do not move
// from here.
void GameStats::SetJumpHighBarrier(int value) {
    jumpHighBarrier_ = value;
}

void GameStats::SetTrainHit(int value) {
    trainHit_ = value;
    if (value != 0) ReportTask(TaskTarget::CrashTrains, 1);
}

void GameStats::SetBarrierHit(int value) {
    barrierHit_ = value;
    if (value != 0) ReportTask(TaskTarget::CrashBarriers, 1);
}

// SetTrainHit reports to CrashTrains too, so a crash passed to both setters adds 2 to that
// mission.
void GameStats::SetMovingTrainHit(int value) {
    movingTrainHit_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::DieToTrain, 1);
    ReportTask(TaskTarget::CrashTrains, 1);
}

void GameStats::SetFallIntoWater(int value) {
    fallIntoWater_ = value;
}

void GameStats::SetLetterPickups(int value) {
    letterPickups_ = value;
    if (value != 0) ReportTask(TaskTarget::Letters, 1);
}

void GameStats::SetChestPickups(int value) {
    chestPickups_ = value;
    if (value != 0) ReportTask(TaskTarget::Chestes, 1);
}

void GameStats::SetSuperChestPickups(int value) {
    superChestPickups_ = value;
}

void GameStats::SetSaveMeSymbolPickup(int value) {
    saveMeSymbolPickup_ = value;
    if (value != 0) ReportTask(TaskTarget::PickupKeys, 1);
}

// Does not go through SetOneOfEachCounter, so neither a pickup nor a reset to 0 touches the
// one-of-each flags here.
void GameStats::SetPowerJumperPickups(int value) {
    powerJumperPickups_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::PickUpPowerJumpers, 1);
    ReportTask(TaskTarget::PickUpPowerJumpersSingleRun, 1);
}

void GameStats::SetDuelWins(int value) {
    duelWins_ = value;
    if (value == 0) return;
    ReportTask(TaskTarget::WinDuels, 1);
    ReportTask(TaskTarget::WinDuelsInARow, 1);
}

void GameStats::SetFriendsDueled(int value) {
    friendsDueled_ = value;
    if (value != 0) ReportTask(TaskTarget::DuelFriends, 1);
}

void GameStats::SetGuardHitScreen(int value) {
    guardHitScreen_ = value;
}

void GameStats::SetGrindedTrains(int value) {
    grindedTrains_ = value;
}

// Stored without a report; EarnCoinWithoutTouchingGround is fed by SetCoinsInAir.
void GameStats::SetCoinsNotTouchingGround(int value) {
    coinsNotTouchingGround_ = value;
}
