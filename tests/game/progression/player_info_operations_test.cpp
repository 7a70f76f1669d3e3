// Operations on the profile: balances and their events, the score multiplier, run bookkeeping, selections,
// unlocks, power-ups, missions, and which operations mark the profile dirty.
#include <gtest/gtest.h>

#include <functional>

#include "game/progression/statistics.h"
#include "player_info_fixture.h"

namespace ProfileTesting {
namespace {

using CharacterType = Characters::CharacterType;

// Both helpers end in a reload, so tests start from a profile that came from a file and has no
// pending changes. The returned reference belongs to that instance; after another Reload() it has
// to be fetched again.
class PlayerInfoOperationsTest : public PlayerInfoFixture {
  protected:
    // A saved and reloaded fresh profile: clean, and loaded from its file.
    PlayerInfo& CleanFreshProfile() {
        // The fresh profile must reach the disk first, or the reload would only create another
        // unsaved one.
        Profile().SaveIfDirty();
        Reload();
        EXPECT_FALSE(Profile().dirty());
        return Profile();
    }
    // The rich fixture profile, loaded and clean.
    PlayerInfo& CleanFullProfile() {
        // Writes the payload anew on each call, so changes that an earlier operation saved do not
        // leak into the next case.
        WritePayload(FullPayload());
        Reload();
        EXPECT_FALSE(Profile().dirty());
        return Profile();
    }
};

TEST_F(PlayerInfoOperationsTest, BalancesNeverGoBelowZeroAndRaiseTheirEventOnceAfterStoring) {
    struct Case {
        std::int32_t set;
        std::int32_t stored;
    };
    // -50 is stored as 0, and 75 appears twice to show that setting an unchanged balance still
    // raises the event and marks the profile dirty.
    const std::vector<Case> cases = {{-50, 0}, {0, 0}, {75, 75}, {75, 75}};
    PlayerInfo& profile = CleanFreshProfile();
    std::vector<std::int32_t> coinsSeen;
    std::vector<std::int32_t> keysSeen;
    // The handler reads the balance back instead of just counting, so a recorded value also proves
    // that it was stored before the event went out.
    profile.onCoinsChanged.Add([&] { coinsSeen.push_back(profile.amountOfCoins()); });
    profile.onKeysChanged.Add([&] { keysSeen.push_back(profile.amountOfKeys()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        coinsSeen.clear();
        keysSeen.clear();
        // Leaves the profile clean, so the dirty flag checked below comes from this round's coin
        // setter.
        profile.SaveIfDirty();
        profile.SetAmountOfCoins(c.set);
        EXPECT_EQ(profile.amountOfCoins(), c.stored);
        // Comparing with a one-element list checks the number of events and the value seen in one
        // go.
        EXPECT_EQ(coinsSeen, std::vector<std::int32_t>{c.stored});
        EXPECT_TRUE(profile.dirty()) << "every set marks dirty, an unchanged value too";
        profile.SetAmountOfKeys(c.set);
        EXPECT_EQ(profile.amountOfKeys(), c.stored);
        EXPECT_EQ(keysSeen, std::vector<std::int32_t>{c.stored});
    }
    keysSeen.clear();
    // Adds one key to the 75 left by the last case and raises the key event like a direct set
    // does.
    profile.AddSaveGemToUnlock();
    EXPECT_EQ(profile.amountOfKeys(), 76);
    EXPECT_EQ(keysSeen, std::vector<std::int32_t>{76});
    EXPECT_TRUE(coinsSeen.size() == 1) << "keys do not raise the coin event";
}

// The base is the mission set plus one, at least 1 and at most 30. The booster adds 5 after that
// limit, and double score doubles the sum: set 2 with both gives (2 + 1 + 5) * 2 = 16, and set 40
// with the booster gives 30 + 5 = 35.
TEST_F(PlayerInfoOperationsTest, ScoreMultiplier) {
    struct Case {
        std::int32_t taskSet;
        bool booster;
        bool doubleScore;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {-1, false, false, 1}, {0, false, false, 1},   {2, false, false, 3},   {2, true, true, 16},
        {3, false, true, 8},   {28, false, false, 29}, {40, false, false, 30}, {40, true, false, 35},
    };
    // A fresh profile has no mission set yet, and the row with -1 relies on that by skipping the
    // set call. It has to stay first in the table.
    PlayerInfo& profile = Profile();
    bool booster = false;
    // The query is asked on each read of the multiplier, so changing the local variable is enough
    // to switch the booster.
    profile.SetScoreBoosterQuery([&] { return booster; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.taskSet << " " << c.booster << " " << c.doubleScore);
        if (c.taskSet >= 0) profile.InitCurrentTaskSet(c.taskSet, 3, true);
        booster = c.booster;
        profile.SetDoubleScore(c.doubleScore);
        EXPECT_EQ(profile.scoreMultiplier(), c.expected);
    }
    // Besides checking the value without a query, this removes a callback that refers to a local
    // variable, before that variable goes out of scope.
    profile.SetScoreBoosterQuery(nullptr);
    EXPECT_EQ(profile.scoreMultiplier(), 30) << "without a run the booster is off";
}

// Double score lives only in memory, so it raises the event without a need to save. The mission
// set is stored, so changing it does both.
TEST_F(PlayerInfoOperationsTest, MultiplierEventsAndDoubleScoreLeaveTheProfileClean) {
    PlayerInfo& profile = CleanFreshProfile();
    int raised = 0;
    profile.onScoreMultiplierChanged.Add([&] { ++raised; });

    profile.SetDoubleScore(true);
    profile.SetDoubleScore(true);
    EXPECT_EQ(raised, 1) << "only a change raises";
    EXPECT_FALSE(profile.dirty());
    // The explicit trigger raises the event although nothing has changed.
    profile.TriggerOnScoreMultiplierChanged();
    EXPECT_EQ(raised, 2);

    // Going from no set to set 0 leaves the multiplier as it was, since both count as 1. The event
    // is raised anyway: it follows the change of set and not the resulting number.
    profile.InitCurrentTaskSet(0, 3, true);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(profile.dirty());
    profile.InitCurrentTaskSet(0, 3, true);
    EXPECT_EQ(raised, 3) << "the same set changes nothing";
}

// Starts from a profile without the tutorial, where the save-me popup is off, and counts runs: the
// first three leave it off and the fourth turns it on for good within this test.
TEST_F(PlayerInfoOperationsTest, TheFourthRunEnablesSaveMe) {
    PlayerInfo& profile = Profile();
    for (int run = 1; run <= 4; ++run) {
        profile.RunCompleted();
        EXPECT_EQ(profile.numberOfRuns(), run);
        EXPECT_EQ(profile.isSaveMePopupEnabled(), run >= 4) << run;
    }
}

// The fifth run picks at most one hint. With the task hint not yet shown, sets up to 3 ask for it,
// while a higher set marks it as shown and moves on to the runner screen. There, enough unlocked
// outfits mark that hint as shown too; otherwise it is requested.
TEST_F(PlayerInfoOperationsTest, EveryFifthRunDecidesOneHint) {
    struct Case {
        const char* name;
        std::int32_t taskSet;
        // Runs after the mission set is chosen and before the first run, so its flags and outfits
        // are in place when the fifth run decides.
        std::function<void(PlayerInfo&)> prepare;
        bool shouldShowTask;
        bool hasShownTask;
        bool shouldShowMenu;
        bool hasShownMenu;
    };
    const std::vector<Case> cases = {
        {"low set nudges to the missions", 2, [](PlayerInfo&) {}, true, false, false, false},
        {"set 3 still counts as low", 3, [](PlayerInfo&) {}, true, false, false, false},
        {"high set skips to the runner screen", 4, [](PlayerInfo&) {}, false, true, true, false},
        {"enough outfits mark the runner hint shown", 4,
         [](PlayerInfo& p) { p.UnlockTheme(CharacterType::ovela, 1); }, false, true, false, true},
        {"task hint already shown", 0,
         [](PlayerInfo& p) {
             p.SetHasShownTaskPopup(true);
             p.UnlockTheme(CharacterType::ovela, 1);
         },
         false, true, false, true},
        {"both hints shown change nothing", 0,
         [](PlayerInfo& p) {
             p.SetHasShownTaskPopup(true);
             p.SetHasShownPlayerMenuPopup(true);
         },
         false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the run counter and hint flags that the previous case left in memory, so the count
        // to five starts over.
        Reload();
        PlayerInfo& profile = Profile();
        profile.InitCurrentTaskSet(c.taskSet, 3, true);
        c.prepare(profile);
        // Four runs must leave both requests unset; the single call further down is the one that
        // decides.
        for (int run = 1; run <= 4; ++run) profile.RunCompleted();
        EXPECT_FALSE(profile.shouldShowTaskPopup()) << "nothing before the fifth run";
        EXPECT_FALSE(profile.shouldShowPlayerMenuPopup());
        profile.RunCompleted();
        EXPECT_EQ(profile.shouldShowTaskPopup(), c.shouldShowTask);
        EXPECT_EQ(profile.hasShownTaskPopup(), c.hasShownTask);
        EXPECT_EQ(profile.shouldShowPlayerMenuPopup(), c.shouldShowMenu);
        EXPECT_EQ(profile.hasShownPlayerMenuPopup(), c.hasShownMenu);
    }
}

TEST_F(PlayerInfoOperationsTest, TheHintCounterRestartsAfterTheFifthRun) {
    PlayerInfo& profile = Profile();
    for (int run = 1; run <= 5; ++run) profile.RunCompleted();
    ASSERT_TRUE(profile.shouldShowTaskPopup());
    // Requesting the hint does not mark it as shown, so clearing the request is all it takes for a
    // later round to raise it again.
    profile.SetShouldShowTaskPopup(false);
    // Runs 6 to 9 are the first four of a new round. A counter that kept running past five would
    // show up here or at the tenth run.
    for (int run = 6; run <= 9; ++run) profile.RunCompleted();
    EXPECT_FALSE(profile.shouldShowTaskPopup());
    profile.RunCompleted();
    EXPECT_TRUE(profile.shouldShowTaskPopup()) << "the tenth run nudges again";
}

// Works on the stored best of 98765. Ordinary setters only ever raise a record, while the reset
// calls may lower it.
TEST_F(PlayerInfoOperationsTest, ScoresKeepTheBest) {
    PlayerInfo& profile = CleanFullProfile();
    profile.SetHighestScore(500);
    EXPECT_EQ(profile.highestScore(), 98765);
    EXPECT_FALSE(profile.dirty()) << "a lower score leaves the profile clean";
    profile.SetHighestScore(100000);
    EXPECT_EQ(profile.highestScore(), 100000);
    // The old best stays at the value before the new record until BragCompleted() brings it level,
    // so in between a caller can tell that a record was beaten.
    EXPECT_EQ(profile.oldHighestScore(), 98765);
    profile.BragCompleted();
    EXPECT_EQ(profile.oldHighestScore(), 100000);
    // Sets both the best and the old best, so a lowered score does not look like a record waiting
    // to be announced.
    profile.ResetHighestScoreTo(10);
    EXPECT_EQ(profile.highestScore(), 10);
    EXPECT_EQ(profile.oldHighestScore(), 10);

    // 100 is below the stored 45678 and is ignored. The next call is 250 above it and replaces it:
    // the total is compared, not added to.
    profile.SetCoinsCollectByRun(100);
    EXPECT_EQ(profile.coinsCollectByRun(), 45678);
    profile.SetCoinsCollectByRun(45678 + 250);
    EXPECT_EQ(profile.coinsCollectByRun(), 45928);

    profile.SetTempWeeklyHighestScore(6000);
    // Takes over the temporary score, 6000 against the stored 5555, and clears it, so the same
    // result is not applied twice.
    profile.SetWeeklyHighestScore();
    EXPECT_EQ(profile.weeklyHighestScore(), 6000);
    EXPECT_EQ(profile.tempWeeklyHighestScore(), 0);
    profile.ResetWeeklyHighestScore(0);
    EXPECT_EQ(profile.weeklyHighestScore(), 0);
}

struct DirtyCase {
    const char* name;
    std::function<void(PlayerInfo&)> operation;
    bool marksDirty;
};

// Fixes which setters ask for a save. The unchanged-value cases depend on what FullPayload()
// stores, for example kemmet, Roadster, 7 opened boxes and set 4, so changing that payload can
// turn them into real changes.
TEST_F(PlayerInfoOperationsTest, WhichOperationsMarkTheProfileDirty) {
    // Builds the smallest reward the queue cases need. The Uid identifies a queued reward: one
    // with Uid 1001 removes the stored record although its origin differs, and adding 1001 again
    // does nothing.
    const auto reward = [](std::int64_t uid, CelebrationRewardOrigin origin) {
        CelebrationReward r;
        r.CelebrationRewardOrigin = origin;
        r.rewardType = CelebrationRewardType::coins;
        r.Uid = uid;
        return r;
    };
    const std::vector<DirtyCase> cases = {
        {"coins set to the same value", [](PlayerInfo& p) { p.SetAmountOfCoins(p.amountOfCoins()); }, true},
        {"a better score", [](PlayerInfo& p) { p.SetHighestScore(1'000'000); }, true},
        {"a run completed", [](PlayerInfo& p) { p.RunCompleted(); }, true},
        {"another runner", [](PlayerInfo& p) { p.SetCurrentCharacter(CharacterType::tirsa); }, true},
        {"outfit index 0", [](PlayerInfo& p) { p.SetLastSelectedTheme(CharacterType::yuv, 0); }, true},
        {"another ride", [](PlayerInfo& p) { p.SetCurrentMoto("Comet"); }, true},
        {"a ride unlocked", [](PlayerInfo& p) { p.UnlockMoto("Comet"); }, true},
        {"a new outfit", [](PlayerInfo& p) { p.UnlockTheme(CharacterType::tirsa, 2); }, true},
        {"symbols collected", [](PlayerInfo& p) { p.CollectSymbol(CharacterType::tirsa, 1); }, true},
        {"stock added", [](PlayerInfo& p) { p.IncreaseUpgradeAmount(PropType::chest, 1); }, true},
        {"stock used", [](PlayerInfo& p) { p.UseUpgrade(PropType::chest); }, true},
        {"a tier bought", [](PlayerInfo& p) { p.IncreasePowerupTier(PropType::flypack); }, true},
        {"another mission set", [](PlayerInfo& p) { p.InitCurrentTaskSet(5, 3, true); }, true},
        {"mission progress changed", [](PlayerInfo& p) { p.SetCurrentTaskProgress(1, 2); }, true},
        {"a reward queued",
         [&](PlayerInfo& p) { p.AddPendingReward(reward(7, CelebrationRewardOrigin::Chest)); }, true},
        {"a reward removed",
         [&](PlayerInfo& p) { p.RemovePendingReward(reward(1001, CelebrationRewardOrigin::Notset)); }, true},
        {"the video popup date", [](PlayerInfo& p) { p.SetLastShowWatchVideoPopupDate(StartTime()); }, true},
        {"the install date", [](PlayerInfo& p) { p.SetFirstInstallDate(StartTime()); }, true},
        {"ads removed changed", [](PlayerInfo& p) { p.SetHasRemoveAds(false); }, true},
        {"a box counter", [](PlayerInfo& p) { p.SetAmountOfChestesOpened(8); }, true},
        {"the last silver open time", [](PlayerInfo& p) { p.SetLastSliverOpenTime(StartTime()); }, true},
        {"the weekly score reset", [](PlayerInfo& p) { p.ResetWeeklyHighestScore(1); }, true},
        {"a larger coin total", [](PlayerInfo& p) { p.SetCoinsCollectByRun(50000); }, true},
        {"the weekly identity changed", [](PlayerInfo& p) { p.TopRunDataHasChanged(); }, false},

        {"getters",
         [](PlayerInfo& p) {
             (void)p.scoreMultiplier();
             (void)p.GetPowerupDuration(PropType::flypack);
             (void)p.IsCollectionComplete(CharacterType::tirsa);
             (void)p.currentThemeIndex();
         },
         false},
        {"stock set directly", [](PlayerInfo& p) { p.SetUpgradeAmount(PropType::chest, 9); }, false},
        {"double score", [](PlayerInfo& p) { p.SetDoubleScore(true); }, false},
        {"the completed-set count", [](PlayerInfo& p) { p.SetTaskCompletedSum(9); }, false},
        {"the mystery box flag", [](PlayerInfo& p) { p.SetWillShowSMBAfterDailyChallenge(true); }, false},
        {"brag completed", [](PlayerInfo& p) { p.BragCompleted(); }, false},
        {"a lower score", [](PlayerInfo& p) { p.SetHighestScore(1); }, false},
        {"the same runner", [](PlayerInfo& p) { p.SetCurrentCharacter(CharacterType::kemmet); }, false},
        {"the same ride", [](PlayerInfo& p) { p.SetCurrentMoto("Roadster"); }, false},
        {"the same flag", [](PlayerInfo& p) { p.SetTutorialCompleted(true); }, false},
        {"the same box counter", [](PlayerInfo& p) { p.SetAmountOfChestesOpened(7); }, false},
        {"an outfit already unlocked", [](PlayerInfo& p) { p.UnlockTheme(CharacterType::ovela, 2); }, false},
        {"a queued Uid again",
         [&](PlayerInfo& p) { p.AddPendingReward(reward(1001, CelebrationRewardOrigin::Chest)); }, false},
        {"a removal that finds nothing",
         [&](PlayerInfo& p) { p.RemovePendingReward(reward(5, CelebrationRewardOrigin::CharacterUnlock)); },
         false},
        {"a smaller coin total", [](PlayerInfo& p) { p.SetCoinsCollectByRun(5); }, false},
        {"stock of a non-consumable", [](PlayerInfo& p) { p.IncreaseUpgradeAmount(PropType::flypack, 1); },
         false},
        {"a tier of a non-tiered item", [](PlayerInfo& p) { p.IncreasePowerupTier(PropType::chest); }, false},
        {"the same mission set", [](PlayerInfo& p) { p.InitCurrentTaskSet(4, 3, true); }, false},
        {"the same mission progress", [](PlayerInfo& p) { p.SetCurrentTaskProgress(0, 3); }, false},
    };
    for (const DirtyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfo& profile = CleanFullProfile();
        c.operation(profile);
        // False can mean two things here: the operation changed nothing that asks for a save, or,
        // as with TopRunDataHasChanged(), it has already saved.
        EXPECT_EQ(profile.dirty(), c.marksDirty);
    }
}

// A stored count of 0 is filled in while loading from the current mission set: set 4 gives 4 + 1 =
// 5. The profile stays clean, so this alone does not cause a save.
TEST_F(PlayerInfoOperationsTest, TheCompletedSetCountStartsFromTheCurrentSetWithoutMarkingDirty) {
    ProfilePayload payload = FullPayload();
    SetValue(payload, Key::TaskCompletedSum, "0");
    WritePayload(payload);
    PlayerInfo& profile = Profile();

    EXPECT_EQ(profile.taskCompletedSum(), 5);
    EXPECT_FALSE(profile.dirty());
    // Used because it writes the profile even when it is clean; SaveIfDirty() would have nothing
    // to do here.
    profile.TopRunDataHasChanged();
    EXPECT_EQ(*SavedPayload().values.Find("TaskCompletedSum"), "5") << "stored, written with the next save";
}

// Follows the outfit index remembered per runner through storing, clearing and values out of
// range. What cannot be worn reads back as 0, the plain look.
TEST_F(PlayerInfoOperationsTest, OutfitSelection) {
    PlayerInfo& profile = CleanFullProfile();  // ovela has index 2 stored and two outfits
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::ovela), 2);

    // The full payload has another runner selected. Once ovela is current, the current index comes
    // from the one stored for ovela.
    profile.SetCurrentCharacter(CharacterType::ovela);
    EXPECT_EQ(profile.currentThemeIndex(), 2);
    profile.SetCurrentThemeIndex(0);
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::ovela), 0) << "0 removes the stored index";

    // ovela has two outfits, so 3 is one past the end: it is reported, and the index still reads
    // as 0.
    profile.SetLastSelectedTheme(CharacterType::ovela, 3);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "The theme index is too great 3 for character: ovela"));
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::ovela), 0) << "past the outfit list";

    profile.SetLastSelectedTheme(CharacterType::kemmet, 1);
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::kemmet), 0) << "no outfit list";
    // tirsa is not the current runner, which shows that an index can be stored for a runner
    // without selecting that runner.
    profile.SetLastSelectedTheme(CharacterType::tirsa, 1);
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::tirsa), 1);
}

TEST_F(PlayerInfoOperationsTest, RidesAndOutfitsUnlock) {
    PlayerInfo& profile = CleanFreshProfile();
    std::vector<std::string> rides;
    std::vector<CharacterType> outfits;
    profile.OnMotoUnlocked.Add([&](const std::string& ride) { rides.push_back(ride); });
    profile.OnCharacterOutfitUnlocked.Add([&](CharacterType runner) { outfits.push_back(runner); });

    EXPECT_TRUE(profile.IsMotoUnlocked("Scooter")) << "a free ride";
    EXPECT_FALSE(profile.IsMotoUnlocked("Roadster"));
    profile.UnlockMoto("Roadster");
    EXPECT_TRUE(profile.IsMotoUnlocked("Roadster"));
    EXPECT_EQ(rides, std::vector<std::string>{"Roadster"});
    // A ride missing from the table counts as locked and is reported as an error, so a misspelled
    // name does not pass unnoticed.
    EXPECT_FALSE(profile.IsMotoUnlocked("Unicycle"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unicycle"));

    // Index 0 is the plain look and counts as unlocked before any outfit has been bought; higher
    // indexes need an unlock.
    EXPECT_TRUE(profile.IsThemeUnlockedForCharacter(CharacterType::tirsa, 0));
    EXPECT_FALSE(profile.IsThemeUnlockedForCharacter(CharacterType::tirsa, 1));
    EXPECT_EQ(profile.HasThemeUnlockedForCharactersNum(), 0);
    profile.UnlockTheme(CharacterType::tirsa, 1);
    // The repeated call must not raise the event or add to the count.
    profile.UnlockTheme(CharacterType::tirsa, 1);
    EXPECT_TRUE(profile.IsThemeUnlockedForCharacter(CharacterType::tirsa, 1));
    EXPECT_EQ(outfits, std::vector<CharacterType>{CharacterType::tirsa}) << "raised once";
    // One unlock moves the count from 0 to 2, so the free runner is counted only once there is an
    // outfit at all. Code comparing this number with a threshold has to allow for that step.
    EXPECT_EQ(profile.HasThemeUnlockedForCharactersNum(), 2) << "one outfit and the free runner";
}

// tirsa needs ten symbols: nine leave the collection open and still useful, the tenth completes
// it. A runner with a complete collection, or a free one, has no more use for symbols.
TEST_F(PlayerInfoOperationsTest, SymbolsCompleteARunner) {
    PlayerInfo& profile = CleanFreshProfile();
    std::vector<CharacterType> collected;
    profile.OnSymbolCollected.Add([&](CharacterType runner) {
        collected.push_back(runner);
        EXPECT_EQ(profile.GetCollectedSymbols(runner), 9) << "stored before the event";
    });

    EXPECT_TRUE(profile.IsCollectionComplete(CharacterType::ovela)) << "free";
    EXPECT_FALSE(profile.IsSymbolUseful(CharacterType::ovela));
    profile.CollectSymbol(CharacterType::tirsa, 9);
    EXPECT_EQ(collected, std::vector<CharacterType>{CharacterType::tirsa});
    EXPECT_FALSE(profile.IsCollectionComplete(CharacterType::tirsa));
    EXPECT_TRUE(profile.IsSymbolUseful(CharacterType::tirsa));
    collected.clear();
    // The handler expects exactly nine symbols, so it has to be gone before the tenth is
    // collected.
    profile.OnSymbolCollected.Clear();
    profile.CollectSymbol(CharacterType::tirsa, 1);
    EXPECT_TRUE(profile.IsCollectionComplete(CharacterType::tirsa));
    EXPECT_FALSE(profile.IsSymbolUseful(CharacterType::tirsa));

    // Clears the flag left by the symbols above, so the next check tells whether the rejected call
    // marks the profile dirty.
    profile.SaveIfDirty();
    profile.CollectSymbol(CharacterType::none, 1);
    EXPECT_FALSE(profile.dirty()) << "a runner outside the table changes nothing";
    EXPECT_EQ(profile.GetCollectedSymbols(CharacterType::none), 0);
    EXPECT_FALSE(profile.IsCollectionComplete(CharacterType::none));
    // Collecting, reading and checking completion are each tried with a runner outside the table,
    // and at least two errors have to be logged for them.
    EXPECT_GE(log().Count(engine::LogLevel::Error), 2);
}

// Stock changes raise one event each, and refused calls raise none: only the increase and the
// successful use count, which makes 2.
TEST_F(PlayerInfoOperationsTest, ConsumableStock) {
    PlayerInfo& profile = CleanFreshProfile();
    int changes = 0;
    profile.onPowerupAmountChanged.Add([&] { ++changes; });

    // Using an item at 0 is refused, so the amount cannot go negative and the profile stays clean.
    profile.UseUpgrade(PropType::headstart2000);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), 0) << "refused at 0";
    EXPECT_FALSE(profile.dirty());
    profile.IncreaseUpgradeAmount(PropType::headstart2000, 2);
    profile.UseUpgrade(PropType::headstart2000);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_EQ(changes, 2);

    profile.IncreaseUpgradeAmount(PropType::flypack, 1);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Trying to increase upgrade amount for a non-consumable"));
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::flypack), 0);
    EXPECT_EQ(changes, 2);

    // Setting does not refuse an item without an entry as increasing does; it creates the entry. A
    // caller can therefore turn an item into a consumable just by setting its amount.
    profile.SetUpgradeAmount(PropType::gem, 3);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::gem), 3) << "setting adds the item as a consumable";
}

// Each tier picks the next duration from the item's row: flypack runs 8, 10 and 12 seconds at
// tiers 0, 1 and 2. Items without a row or without durations give 0.
TEST_F(PlayerInfoOperationsTest, TiersAndDurations) {
    struct Case {
        PropType type;
        int tiersBought;
        float duration;
    };
    const std::vector<Case> cases = {
        {PropType::flypack, 0, 8.0f},       {PropType::flypack, 1, 10.0f},
        {PropType::flypack, 2, 12.0f},      {PropType::flypack, 5, 12.0f},  // past the table: the last one
        {PropType::scorebooster, 0, 30.0f}, {PropType::chest, 0, 0.0f},  // untiered; a row without durations
        {PropType::letters, 0, 0.0f},                                    // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.type) << " tier " << c.tiersBought);
        // Without this the tiers bought in one case would carry over into the next one.
        Reload();
        for (int i = 0; i < c.tiersBought; ++i) Profile().IncreasePowerupTier(c.type);
        EXPECT_FLOAT_EQ(Profile().GetPowerupDuration(c.type), c.duration);
    }
    // Comes from the case with five purchases. Buying does not stop at the end of the table;
    // reading the duration falls back to the last entry, 12, and logs this warning.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "last one is used"));

    Reload();
    PlayerInfo& fresh = Profile();
    fresh.IncreasePowerupTier(PropType::doubleMultiplier);
    EXPECT_FLOAT_EQ(fresh.doubleScoreMultiplierDuration(), 12.0f);
    fresh.IncreasePowerupTier(PropType::hhelmet);
    fresh.IncreasePowerupTier(PropType::coinmagnet);
    // Three tiers were bought, but only the double multiplier and the coin magnet count, 1 + 1 =
    // 2.
    EXPECT_EQ(fresh.GetUpgradeTierSum(), 2) << "the helmet is not counted";
    EXPECT_EQ(fresh.GetCurrentTier(PropType::chest), 0);
    fresh.IncreasePowerupTier(PropType::chest);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Trying to increase tier for a non-tiered upgrade"));
    EXPECT_FLOAT_EQ(fresh.GetPowerupSpeed(PropType::flypack), 150.5f);
    EXPECT_FLOAT_EQ(fresh.GetPowerupLandSpeed(PropType::flypack), 60.0f);
    EXPECT_FLOAT_EQ(fresh.GetPowerupSpeed(PropType::headstart2000), 300.0f);
    // An item without a row has no speed either, so callers get 0 instead of an error.
    EXPECT_FLOAT_EQ(fresh.GetPowerupSpeed(PropType::letters), 0.0f);
}

// Walks one profile through its life: no array, three entries, an array kept across a set change,
// and a new one with four entries. The order of the steps matters, since each builds on the one
// before.
TEST_F(PlayerInfoOperationsTest, MissionProgress) {
    PlayerInfo& profile = Profile();
    EXPECT_EQ(profile.GetCurrentTaskProgress(0), 0) << "no array yet";
    profile.InitCurrentTaskSet(0, 3, true);
    profile.SetCurrentTaskProgress(1, 4);
    // From 4 with a target of 6: this call reaches 5 and returns false, the next reaches 6 and
    // returns true. Only the call that completes the task reports it, so a caller can reward it
    // once.
    EXPECT_FALSE(profile.IncrementCurrentTaskProgress(1, 6));
    EXPECT_TRUE(profile.IncrementCurrentTaskProgress(1, 6));
    EXPECT_FALSE(profile.IncrementCurrentTaskProgress(1, 6)) << "at the target nothing moves";
    EXPECT_EQ(profile.GetCurrentTaskProgress(1), 6);
    EXPECT_EQ(profile.GetCurrentTaskProgress(3), 0) << "past the array";

    // The false flag keeps the numbers although the set changes; the next call passes true and
    // starts again from zeros.
    profile.InitCurrentTaskSet(1, 3, false);
    EXPECT_EQ(profile.GetCurrentTaskProgress(1), 6) << "kept without a reset";
    profile.InitCurrentTaskSet(2, 4, true);
    EXPECT_EQ(profile.GetCurrentTaskProgress(1), 0);
    // Set 2 gives 2 + 1 = 3, without booster or double score.
    EXPECT_EQ(profile.rawMultiplier(), 3);

    // Writing outside the array is reported as an error, while reading outside it quietly gives 0.
    profile.SetCurrentTaskProgress(7, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "task 7"));
}

// With no open time stored, both waiting times come out below zero, yet the box cannot be opened.
// A negative wait therefore must not be taken as permission; callers have to ask
// CanSliverOpenNow().
TEST_F(PlayerInfoOperationsTest, BoxTimersAreNeverSet) {
    const PlayerInfo& profile = Profile();
    EXPECT_LT(profile.CopperWaitingTime(), engine::TimeSpan{});
    EXPECT_LT(profile.SliverWaitingTime(), engine::TimeSpan{});
    EXPECT_FALSE(profile.CanSliverOpenNow());
}

}  // namespace
}  // namespace ProfileTesting
