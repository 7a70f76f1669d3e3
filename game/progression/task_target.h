#pragma once
// The game events that missions count, persisted by member name.
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_TASKTARGET(X) \
    X(none, 0) X(EarnCoin, 1) X(SpendCoin, 2) X(Score, 3) X(JumpTrain, 4) X(Jump, 5) X(Roll, 6) \
    X(RollLeft, 7) X(RollCenter, 8) X(RollRight, 9) X(RollUnderBarriers, 10) X(JumpBarriers, 11) \
    X(DieToTrain, 12) X(Jetpack, 13) X(HHelmet, 14) X(Letters, 15) X(Magnets, 16) X(Chestes, 17) \
    X(BeatFriends, 18) X(DailyQuests, 19) X(Symbols, 20) X(DodgeBarriers, 21) X(CrashBarriers, 22) \
    X(CrashTrains, 23) X(Powerups, 24) X(Headstart, 25) X(CoinsWithMagnet, 26) X(BuyMysterybox, 27) \
    X(CollectCoinPouch, 28) X(TimeDeath, 29) X(BumpTrain, 30) X(BumpBush, 31) X(BumpLightSignal, 32) \
    X(BumpBarrier, 33) X(NoCoinsWithoutScore, 34) X(HaveTrophiesFirstAchievements, 35) \
    X(DoubleMultiplier, 36) X(ReachTaskSet, 37) X(GuardJump, 38) X(HaveUpgrades, 39) \
    X(HaveHeadStartLarge, 40) X(HaveRosko, 41) X(HaveMirel, 42) X(HaveTavvo, 43) X(HaveBelko, 44) \
    X(HaveSunna, 45) X(PokeFriend, 46) X(HaveJorrit, 47) X(HaveOlvey, 48) X(HavePerra, 49) \
    X(HaveWendle, 50) X(HaveQuillon, 51) X(HaveMarsk, 52) X(ChestGrandPrize, 53) \
    X(TaskSetSingleRun, 54) X(TaskSet, 55) X(ActivePowerups, 56) X(LandOnTrainInRow, 57) \
    X(StayInOneLane, 58) X(DailyQuestInRow, 59) X(NoJumpsWithoutScore, 60) X(NoRollsWithoutScore, 61) \
    X(NoPowerUpsWithoutScore, 62) X(OneOfEachPowerup, 63) X(ScoreBooster, 64) X(BeatOwnHighscore, 65) \
    X(SkipTask, 66) X(PickupKeys, 67) X(SpendKeys, 68) X(CoinsWithJetpack, 69) \
    X(ScoreWithScorebooster, 70) X(EarnCoinWithoutTouchingGround, 71) X(CollectCoinsLeftLane, 72) \
    X(CollectCoinsCenterLane, 73) X(CollectCoinsRightLane, 74) X(GetExactlyAmountOfCoins, 75) \
    X(PickUpPowerJumpers, 76) X(PickUpPowerJumpersSingleRun, 77) X(CollectCoinsWithPowerJumper, 78) \
    X(WinDuels, 79) X(DuelFriends, 80) X(WinDuelsInARow, 81) X(WinRace, 82)
// clang-format on

ENGINE_ENUM(TaskTarget, ZARVO_TASKTARGET);
