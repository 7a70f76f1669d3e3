// Both daily streaks after the player has been away, across a restart on the saved file: a day away keeps
// the streak, a longer absence ends it, also one that returns on the same day of a later year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_test_support.h"
#include "game/progression/daily_word.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/player_info.h"

namespace {

using Reward = DailyWord::DailyWordReward;
using RewardType = DailyWord::DailyWordRewardType;
using Key = PlayerInfo::Key;

// Day i of a streak pays 100 x (i + 1) coins, so the amount tells which day was paid.
const std::vector<std::string> kRows = {
    Reward::ToJson({RewardType::Coins, 100, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 200, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 300, Chest::Type::Normal}),
};

engine::DateTime At(int year, int month, int day) {
    return *engine::DateTime::FromParts(year, month, day, 10, 0, 0);
}

// Both streaks pay from the one table loaded in SetUp(), so a payout of 200 means that a streak of
// 1 was found.
class DailyStreaksAbsenceTest : public DailyTesting::DailyFixture {
  protected:
    void SetUp() override {
        DailyFixture::SetUp();
        LoadRewardTable(kRows);
    }

    // Takes the day's login reward in two steps: the payout fills the data of the reward popup,
    // and the popup's callback completes the collection. The callback is called directly, as no
    // player is there to close the popup.
    void CollectLogin() {
        bool today = false;
        Profile().GetDailyLandingDaysInRow(today);
        Profile().ReceiveDailyLandingPayout({}, false);
        FreeRewardManager::Instance()->GetRewardPopupData().getCallback();
    }

    // The day's word found to its last letter; returns the coins it paid.
    std::int32_t CompleteWord(const std::string& word) {
        // Counted from before the word starts, so coins from the login reward or an earlier word
        // stay out of the result.
        const std::int32_t before = Profile().amountOfCoins();
        Profile().InitDailyWord(word, 3600);
        for (char letter : word) Profile().PickedupLetter(letter);
        EXPECT_TRUE(Profile().isDailyWordComplete()) << word;
        return Profile().amountOfCoins() - before;
    }
};

TEST_F(DailyStreaksAbsenceTest, ADayAwayKeepsBothStreaksAndALongerAbsenceEndsThem) {
    struct Case {
        const char* name;
        engine::DateTime last;
        engine::DateTime back;
        // The streak the player comes back to.
        int streak;
        // The file was written by a build that kept only the day of the year.
        bool olderFile = false;
    };
    // After exactly one year both dates are day 69, so the day number alone would read as "today";
    // the expected 0 shows that the full date decides. The older-file cases have just the number
    // to go by: 366 for 31 December 2024 still leads on to 1 January 2025.
    const Case cases[] = {
        {"one day", At(2025, 3, 10), At(2025, 3, 11), 1},
        {"two days", At(2025, 3, 10), At(2025, 3, 12), 0},
        {"one year, to the same day of the year", At(2025, 3, 10), At(2026, 3, 10), 0},
        {"one year and a day", At(2025, 3, 10), At(2026, 3, 11), 0},
        {"two years", At(2025, 3, 10), At(2027, 3, 10), 0},
        {"31 December to 1 January", At(2025, 12, 31), At(2026, 1, 1), 1},
        {"one day, older file", At(2025, 3, 10), At(2025, 3, 11), 1, true},
        {"31 December to 1 January, older file", At(2024, 12, 31), At(2025, 1, 1), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so the profile file and singletons of the previous case must
        // go first.
        StartOver();
        clock().SetUtcNow(c.last);
        CollectLogin();
        CompleteWord("FIRST");
        // The payouts must be in the file before Reload(), which starts again from what was saved.
        Profile().SaveIfDirty();
        if (c.olderFile) {
            // With both dates taken out, the day numbers are what remains to judge the streak by.
            // The payload has to be written back before Reload() reads it.
            ProfilePayload payload = SavedPayload();
            ProfileTesting::RemoveValue(payload, Key::DailyWordLastPayoutDate);
            ProfileTesting::RemoveValue(payload, Key::DailyLandingLastPayoutDate);
            WritePayload(payload);
        }
        Reload();
        clock().SetUtcNow(c.back);

        // Starts as true, so the check below proves that the call itself wrote false.
        bool today = true;
        EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), c.streak);
        EXPECT_FALSE(today);
        EXPECT_FALSE(Profile().dailyLandingPayedOut()) << "today's login reward is open";
        Profile().ReceiveDailyLandingPayout({}, false);
        // The streak is also the row index: coming back with 1 pays the second row, 200 coins, and
        // with 0 the first row, 100 coins.
        EXPECT_EQ(FreeRewardManager::Instance()->GetRewardPopupData().num, 100 * (c.streak + 1));
        FreeRewardManager::Instance()->GetRewardPopupData().getCallback();
        EXPECT_TRUE(Profile().dailyLandingPayedOut());

        EXPECT_EQ(CompleteWord("SECOND"), 100 * (c.streak + 1));
        // The word just completed counts as well, so an ended streak reads 1 here and a kept one
        // 2.
        EXPECT_EQ(Profile().dailyWordInRow(), c.streak + 1);
    }
}

TEST_F(DailyStreaksAbsenceTest, ThePayoutDatesAreSavedOnlyOnceThereIsAPayout) {
    clock().SetUtcNow(At(2025, 3, 10));
    Profile().SaveIfDirty();
    // Before a first payout the key must be absent altogether; Find() gives null for that, not an
    // empty text.
    EXPECT_EQ(SavedPayload().values.Find("DailyWordLastPayoutDate"), nullptr);
    EXPECT_EQ(SavedPayload().values.Find("DailyLandingLastPayoutDate"), nullptr);

    CollectLogin();
    CompleteWord("FIRST");
    Profile().SaveIfDirty();
    const ProfilePayload saved = SavedPayload();
    ASSERT_NE(saved.values.Find("DailyLandingLastPayoutDate"), nullptr);
    ASSERT_NE(saved.values.Find("DailyWordLastPayoutDate"), nullptr);
    // The payout happened at 10:00, but the saved date reads midnight: the time of day is not
    // kept.
    EXPECT_EQ(*saved.values.Find("DailyLandingLastPayoutDate"), "03/10/2025 00:00:00");
    EXPECT_EQ(*saved.values.Find("DailyWordLastPayoutDate"), "03/10/2025 00:00:00");
    // 31 days of January, 28 of February and 10 of March make 69. The number is still saved beside
    // the date, and the streak falls back on it when the date cannot be used.
    EXPECT_EQ(*saved.values.Find("DailyLandingLastPayoutDayOfYear"), "69");
}

TEST_F(DailyStreaksAbsenceTest, APayoutDateThatDoesNotReadFallsBackToTheDayOfTheYear) {
    clock().SetUtcNow(At(2025, 3, 10));
    CollectLogin();
    Profile().SaveIfDirty();
    ProfilePayload payload = SavedPayload();
    // Spoils the date alone and leaves the day number 69 in the file.
    ProfileTesting::SetValue(payload, Key::DailyLandingLastPayoutDate, "soon");
    WritePayload(payload);
    Reload();
    clock().SetUtcNow(At(2025, 3, 11));

    bool today = true;
    // 11 March is day 70, one after the saved 69, so the streak lives on. Treating the unreadable
    // date as "no payout" would give 0.
    EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), 1);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "DailyLandingLastPayoutDate \"soon\" is not a date"));
}

}  // namespace
