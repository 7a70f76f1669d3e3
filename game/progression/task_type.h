#pragma once
// The mission kinds, one template each, persisted by member name. A kind ending in SingleRun must be
// achieved within one run; which event a kind counts is up to its template.
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_TASKTYPE(X) \
    X(none, 0) X(EarnCoin, 1) X(EarnCoinSingleRun, 2) X(SpendCoin, 3) X(Score, 4) X(JumpTrain, 5) \
    X(JumpTrainSingleRun, 6) X(Jump, 7) X(JumpSingleRun, 8) X(Roll, 9) X(RollSingleRun, 10) \
    X(RollLeft, 11) X(RollCenter, 12) X(RollRight, 13) X(RollUnderBarriers, 14) X(JumpBarriers, 15) \
    X(DieToTrain, 16) X(Jetpack, 17) X(JetpackSingleRun, 18) X(HHelmet, 19) X(HHelmetSingleRun, 20) \
    X(Letters, 21) X(Magnets, 22) X(MagnetsSingleRun, 23) X(Chestes, 24) X(BeatFriends, 25) \
    X(BeatFriendsSingleRun, 26) X(DailyQuests, 27) X(Symbols, 28) X(DodgeBarriers, 29) \
    X(CrashBarriers, 30) X(CrashBarriersSingleRun, 31) X(CrashTrains, 32) X(BumpTrainSingleRun, 33) \
    X(Powerups, 34) X(Headstart, 35) X(CoinsWithMagnet, 36) X(BuyMysterybox, 37) X(CollectCoinPouch, 38) \
    X(TimeDeath, 39) X(BumpTrain, 40) X(BumpBush, 41) X(BumpLightSignal, 42) X(BumpBarrier, 43) \
    X(ScoreSingleRun, 44) X(NoCoinsWithoutScore, 45) X(DoubleMultiplierSingleRun, 46) \
    X(ReachTaskSet, 47) X(GuardJump, 48) X(HaveUpgrades, 49) X(HaveHeadStartLarge, 50) \
    X(HaveTrophiesFirstAchievements, 51) X(HaveRosko, 52) X(HaveMirel, 53) X(HaveTavvo, 54) \
    X(HaveBelko, 55) X(HaveSunna, 56) X(PokeFriend, 57) X(HaveJorrit, 58) X(HaveOlvey, 59) \
    X(HavePerra, 60) X(HaveWendle, 61) X(HaveQuillon, 62) X(HaveMarsk, 63) X(DodgeBarriersSingleRun, 64) \
    X(HelmetExpireSingleRun, 65) X(BumpBarrierSingleRun, 66) X(BumpLightSignalSingleRun, 67) \
    X(ChestGrandPrize, 68) X(TaskSetSingleRun, 69) X(ActivePowerups, 70) X(LandOnTrainInRow, 71) \
    X(StayInOneLane, 72) X(DailyQuestInRow, 73) X(NoJumpsWithoutScore, 74) X(NoRollsWithoutScore, 75) \
    X(NoPowerUpsWithoutScore, 76) X(OneOfEachPowerup, 77) X(ScoreBooster, 78) X(BeatOwnHighscore, 79) \
    X(GetExactlyAmountOfCoins, 80) X(CoinsWithJetpack, 81) X(ScoreWithScorebooster, 82) \
    X(EarnCoinWithoutTouchingGround, 83) X(SkipTask, 84) X(PickupKeysSingleRun, 85) X(PickupKeys, 86) \
    X(SpendKeys, 87) X(CollectCoinsLeftLane, 88) X(CollectCoinsCenterLane, 89) \
    X(CollectCoinsRightLane, 90) X(PickUpPowerJumpers, 91) X(PickUpPowerJumpersSingleRun, 92) \
    X(CollectCoinsWithPowerJumper, 93) X(WinDuels, 94) X(WinDuelsInARow, 95) X(DuelFriends, 96)
// clang-format on

ENGINE_ENUM(TaskType, ZARVO_TASKTYPE);
