#pragma once
// The names under which the profile's values are stored in the save file; persisted by member name.
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_PLAYERINFO_KEY(X) \
    X(AmountOfCoins, 0) \
    X(HighestScore, 1) \
    X(DailyWord, 2) \
    X(DailyWordUnlockMask, 3) \
    X(DailyWordExpireTime, 4) \
    X(DailyWordPayedOut, 5) \
    X(CurrentCharacter, 6) \
    X(CurrentTaskSet, 7) \
    X(CurrentTaskSetProgress, 8) \
    X(CollectedCharacterSymbols, 9) \
    X(AmountOfChestesOpened, 10) \
    X(TutorialCompleted, 11) \
    X(DoubleCoins, 12) \
    X(DailyWordInRow, 13) \
    X(TaskCompletedSum, 14) \
    X(NumberOfRunsSinceLastGuideline, 15) \
    X(HasShownPlayerMenuPopup, 16) \
    X(ShouldShownPlayerMenuPopup, 17) \
    X(HasShownTaskPopup, 18) \
    X(ShouldShowTaskPopup, 19) \
    X(DailyWordLastPayoutDayOfYear, 20) \
    X(AmountOfSuperChestesOpened, 21) \
    X(UnlockedMotos, 22) \
    X(CurrentMoto, 23) \
    X(HasCharacterBeenSeen, 24) \
    X(AmountOfKeys, 25) \
    X(HasFirstMBKey, 26) \
    X(HasFirstSMBKey, 27) \
    X(HasShownKeysPopup, 28) \
    X(CharacterThemesUnlocked, 29) \
    X(CharacterLastSelectedThemes, 30) \
    X(PendingRewards, 31) \
    X(IsSaveMePopupEnabled, 32) \
    X(NumberOfRuns, 33) \
    X(LastShowWatchVideoPopupDate, 34) \
    X(FirstInstallDate, 35) \
    X(Stats, 36) \
    X(CollectCoinsDummyData, 37) \
    X(AmountOfMiniChestesOpened, 38) \
    X(PendingTopRunList, 39) \
    X(TopRunData, 40) \
    X(WeeklyHighestScore, 41) \
    X(HasRemoveAds, 42) \
    X(DailyLandingInRow, 43) \
    X(DailyLandingLastPayoutDayOfYear, 44) \
    X(DailyLandingPayedOut, 45) \
    X(AllCoinsCollectByRun, 46) \
    X(DailyWordLastPayoutDate, 47) \
    X(DailyLandingLastPayoutDate, 48)
// clang-format on
