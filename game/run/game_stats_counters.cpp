// The counters' setters: each stores the value, then reports the change to the missions.
#include "game/run/game_stats.h"

void GameStats::SetCoins(int value) {
    coins_ = value;
    // TODO(run): OnCoinsChanged always; when not 0 OnCoinsIncreased, EarnCoin (2 with double coins, else 1),
    // clear NoCoinsWithoutScore.
}

void GameStats::SetCoinsCoinMagnet(int value) {
    coinsCoinMagnet_ = value;
    // TODO(run): report when not 0: CoinsWithMagnet 1.
}

void GameStats::SetCoinsWithFlypack(int value) {
    coinsWithFlypack_ = value;
    // TODO(run): report when not 0: CoinsWithJetpack 1.
}

void GameStats::SetCoinsWithSpringJump(int value) {
    coinsWithSpringJump_ = value;
    // TODO(run): report when not 0: CollectCoinsWithPowerJumper 1.
}

void GameStats::SetCoinsInAir(int value) {
    coinsInAir_ = value;
    // TODO(run): report when not 0: EarnCoinWithoutTouchingGround 1.
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    coinsCollectedOnLeftTrack_ = value;
    // TODO(run): report when not 0: CollectCoinsLeftLane 1.
}

void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    coinsCollectedOnCenterTrack_ = value;
    // TODO(run): report when not 0: CollectCoinsCenterLane 1.
}

void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    coinsCollectedOnRightTrack_ = value;
    // TODO(run): report when not 0: CollectCoinsRightLane 1.
}

void GameStats::SetJumps(int value) {
    jumps_ = value;
    // TODO(run): OnJumpsChanged always; when not 0 Jump 1, clear NoJumpsWithoutScore.
}

void GameStats::SetJumpsOverTrains(int value) {
    jumpsOverTrains_ = value;
    // TODO(run): report when not 0: JumpTrain 1.
}

void GameStats::SetRolls(int value) {
    rolls_ = value;
    // TODO(run): OnRollsChanged always; when not 0 Roll 1, clear NoRollsWithoutScore.
}

void GameStats::SetRollsLeftTrack(int value) {
    rollsLeftTrack_ = value;
    // TODO(run): report when not 0: RollLeft 1.
}

void GameStats::SetRollsCenterTrack(int value) {
    rollsCenterTrack_ = value;
    // TODO(run): report when not 0: RollCenter 1.
}

void GameStats::SetRollsRightTrack(int value) {
    rollsRightTrack_ = value;
    // TODO(run): report when not 0: RollRight 1.
}

void GameStats::SetDodgeBarrier(int value) {
    dodgeBarrier_ = value;
    // TODO(run): report when not 0: RollUnderBarriers 1, DodgeBarriers 1.
}

void GameStats::SetJumpBarrier(int value) {
    jumpBarrier_ = value;
    // TODO(run): report when not 0: JumpBarriers 1, DodgeBarriers 1.
}

void GameStats::SetJumpHighBarrier(int value) {
    jumpHighBarrier_ = value;
}

void GameStats::SetTrainHit(int value) {
    trainHit_ = value;
    // TODO(run): report when not 0: CrashTrains 1.
}

void GameStats::SetBarrierHit(int value) {
    barrierHit_ = value;
    // TODO(run): report when not 0: CrashBarriers 1.
}

void GameStats::SetMovingTrainHit(int value) {
    movingTrainHit_ = value;
    // TODO(run): report when not 0: DieToTrain 1, CrashTrains 1.
}

void GameStats::SetFallIntoWater(int value) {
    fallIntoWater_ = value;
}

void GameStats::SetLetterPickups(int value) {
    letterPickups_ = value;
    // TODO(run): report when not 0: Letters 1.
}

void GameStats::SetChestPickups(int value) {
    chestPickups_ = value;
    // TODO(run): report when not 0: Chestes 1.
}

void GameStats::SetSuperChestPickups(int value) {
    superChestPickups_ = value;
}

void GameStats::SetSaveMeSymbolPickup(int value) {
    saveMeSymbolPickup_ = value;
    // TODO(run): report when not 0: PickupKeys 1.
}

void GameStats::SetPickedUpPowerups(int value) {
    pickedUpPowerups_ = value;
    // TODO(run): report when not 0: Stat.PickupPowerup + 1, Powerups 1, clear NoPowerUpsWithoutScore.
}

void GameStats::SetFlypackPickups(int value) {
    flypackPickups_ = value;
    // TODO(run): 0 clears the one-of-each flag; else one-of-each for flypack, then Jetpack 1.
}

void GameStats::SetHelmetPickups(int value) {
    helmetPickups_ = value;
    // TODO(run): 0 clears the one-of-each flag; else one-of-each for hhelmet, then HHelmet 1.
}

void GameStats::SetCoinMagnetsPickups(int value) {
    coinMagnetsPickups_ = value;
    // TODO(run): 0 clears the one-of-each flag; else one-of-each for coinmagnet, then Magnets 1.
}

void GameStats::SetDoubleMultiplierPickups(int value) {
    doubleMultiplierPickups_ = value;
    // TODO(run): 0 clears the one-of-each flag; else one-of-each for doubleMultiplier, then
    // DoubleMultiplier 1.
}

void GameStats::SetPowerJumperPickups(int value) {
    powerJumperPickups_ = value;
    // TODO(run): report when not 0: PickUpPowerJumpers 1, PickUpPowerJumpersSingleRun 1.
}

void GameStats::SetDuelWins(int value) {
    duelWins_ = value;
    // TODO(run): report when not 0: WinDuels 1, WinDuelsInARow 1.
}

void GameStats::SetDuelLosses(int value) {
    duelLosses_ = value;
    // TODO(run): report when not 0: clear WinDuelsInARow.
}

void GameStats::SetDuelDraws(int value) {
    duelDraws_ = value;
    // TODO(run): report when not 0: clear WinDuelsInARow.
}

void GameStats::SetFriendsDueled(int value) {
    friendsDueled_ = value;
    // TODO(run): report when not 0: DuelFriends 1.
}

void GameStats::SetGuardHitScreen(int value) {
    guardHitScreen_ = value;
}

void GameStats::SetGrindedTrains(int value) {
    grindedTrains_ = value;
}

void GameStats::SetCoinsNotTouchingGround(int value) {
    coinsNotTouchingGround_ = value;
}

void GameStats::SetEnergy(int value) {
    // TODO(run): cap at Record.energyMax; store and raise OnEnergyChanged only when it changed.
    energy_ = value;
}

void GameStats::SetScoreBoosterActivated(bool value) {
    scoreBoosterActivated_ = value;
    // TODO(run): PlayerInfo.TriggerOnScoreMultiplierChanged, also for false.
}
