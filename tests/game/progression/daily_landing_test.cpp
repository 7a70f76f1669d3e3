// The daily login: the streak over local calendar days, and today's reward collected once through the
// free-reward popup.
#include "game/progression/player_info.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_test_support.h"
#include "game/progression/daily_word.h"
#include "game/progression/free_reward_manager.h"

namespace {

using Reward = DailyWord::DailyWordReward;
using RewardType = DailyWord::DailyWordRewardType;

// The row index is the streak shown that day: streak 0 offers 150 coins and streak 2 the Super
// box. Box rows have amount 0, and the box type matters for them only. Several tests below repeat
// these amounts, so a change here must be carried over to them.
const std::vector<std::string> kWeek = {
    Reward::ToJson({RewardType::Coins, 150, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Keys, 1, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Chest, 0, Chest::Type::Super}),
    Reward::ToJson({RewardType::Coins, 400, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 500, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Chest, 0, Chest::Type::Normal}),
    Reward::ToJson({RewardType::Coins, 700, Chest::Type::Normal}),
};

// Ten hours ahead of UTC: the login counts the player's local days.
const engine::TimeSpan kZone = engine::TimeSpan::FromSeconds(10 * 3600);

// The UTC instant of a local date and hour.
engine::DateTime Local(int year, int month, int day, int hour = 9) {
    // Local 9:00 on 10 March is 23:00 UTC on 9 March. With the default hour the two calendars
    // disagree, so code that counted UTC days would fail these tests. The parts must form a real
    // date, because the result is dereferenced at once.
    return *engine::DateTime::FromParts(year, month, day, hour, 0, 0) - kZone;
}

class DailyLandingTest : public DailyTesting::DailyFixture {
  protected:
    void SetUp() override {
        DailyFixture::SetUp();
        LoadRewardTable(kWeek);
        clock().SetUtcOffset(kZone);
    }

    const FreeRewardPopupData& Popup() { return FreeRewardManager::Instance()->GetRewardPopupData(); }

    // Opens the day as the daily screen does, then asks for the payout; returns the streak shown.
    int OpenDay(bool isWatch = false) {
        bool today = false;
        // The streak is asked for before the payout, because on a new day this query goes with
        // reopening the reward. The today flag is not needed here.
        const int streak = Profile().GetDailyLandingDaysInRow(today);
        Profile().ReceiveDailyLandingPayout([this] { ++refreshes; }, isWatch);
        return streak;
    }
    // What the popup does when the player takes the reward.
    void Take() {
        const FreeRewardPopupData& popup = Popup();
        // A failed ASSERT leaves only this helper, not the test that called it; the checks after
        // the call then report the missing reward.
        ASSERT_TRUE(popup.getCallback);
        popup.getCallback();
    }

    // Counts how often the profile runs the callback given by OpenDay, which should happen once
    // per collected reward and not on the request.
    int refreshes = 0;
};

TEST_F(DailyLandingTest, TheRewardOfTheDayIsCollectedOnceAndSaved) {
    clock().SetUtcNow(Local(2025, 3, 10));
    // The streak counts days already collected, so it is 0 on the first day until the reward is
    // taken.
    EXPECT_EQ(OpenDay(), 0);
    EXPECT_EQ(Popup().rewardType, FreeRewardType::coins);
    EXPECT_EQ(Popup().num, 150);
    // Asking for the payout only fills the popup; the day is marked as paid when the popup's
    // callback runs.
    EXPECT_FALSE(Profile().dailyLandingPayedOut());

    Take();
    EXPECT_TRUE(Profile().dailyLandingPayedOut());
    EXPECT_EQ(refreshes, 1);
    // Not dirty means that taking the reward has already saved the profile, so the saved payload
    // can be read without a save call here.
    EXPECT_FALSE(Profile().dirty());
    const ProfilePayload saved = SavedPayload();
    ASSERT_TRUE(saved.values.Find("DailyLandingInRow") && saved.values.Find("DailyLandingPayedOut"));
    EXPECT_EQ(*saved.values.Find("DailyLandingInRow"), "1");
    // The day of the year is counted from 1: 31 + 28 + 10 = 69. Counted in UTC it would be 68.
    EXPECT_EQ(*saved.values.Find("DailyLandingLastPayoutDayOfYear"), "69");  // 10 March

    // The popup handing the reward in again, or a second request the same day, changes nothing.
    Take();
    Profile().ReceiveDailyLandingPayout([this] { ++refreshes; }, true);
    bool today = false;
    EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), 1);
    // The flag tells that the current day is already collected, so the streak of 1 includes today.
    EXPECT_TRUE(today);
    EXPECT_EQ(refreshes, 1);
    // The second request asked for the watched reward, yet the popup still shows 150 and not 300:
    // a collected day does not fill it again.
    EXPECT_EQ(Popup().num, 150);
    EXPECT_FALSE(Profile().dirty());
}

// Doubling applies to the request, not to the table or to later days: 150 coins become 300, and
// the next day's single key becomes 2, not 4.
TEST_F(DailyLandingTest, AWatchedRewardIsDoubledOnce) {
    clock().SetUtcNow(Local(2025, 3, 10));
    OpenDay(true);
    EXPECT_EQ(Popup().num, 300);
    EXPECT_EQ(Popup().popupDescription, "300 Coins Reward");
    Take();
    clock().Advance(engine::TimeSpan::FromDays(1));
    OpenDay(true);
    EXPECT_EQ(Popup().rewardType, FreeRewardType::keys);
    EXPECT_EQ(Popup().num, 2);
}

TEST_F(DailyLandingTest, ABoxDayQueuesTheBoxOnceWhenTaken) {
    clock().SetUtcNow(Local(2025, 3, 10));
    // Two collected days bring the streak to 2, which selects the third row, the Super box.
    for (int day = 0; day < 2; ++day) {
        OpenDay();
        Take();
        clock().Advance(engine::TimeSpan::FromDays(1));
    }
    const std::size_t queued = Profile().pendingRewards().size();
    EXPECT_EQ(OpenDay(), 2);
    // Opening the day must not queue the box yet, otherwise a player who leaves the popup would
    // own it already.
    EXPECT_EQ(Profile().pendingRewards().size(), queued);
    Take();
    // The callback can run twice, for example on a double tap, and the queue may still grow by one
    // box only.
    Take();
    ASSERT_EQ(Profile().pendingRewards().size(), queued + 1);
    EXPECT_EQ(Profile().pendingRewards().back().CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest);
    EXPECT_EQ(Profile().dailyLandingPayedOut(), true);
    bool today = false;
    EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), 3);
    EXPECT_FALSE(Profile().dirty());
}

TEST_F(DailyLandingTest, ANewLocalDayOpensTheRewardAndASkippedDayEndsTheStreak) {
    // 23:00 local on 10 March is 13:00 UTC; one hour later it is 11 March where the player is.
    clock().SetUtcNow(Local(2025, 3, 10, 23));
    OpenDay();
    Take();
    clock().Advance(engine::TimeSpan::FromSeconds(3600));
    // The flag starts as true so that the check below proves the call has written false.
    bool today = true;
    EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), 1);
    EXPECT_FALSE(today);
    EXPECT_FALSE(Profile().dailyLandingPayedOut());
    // Opening the new day changes the stored payout state, so the profile now has something to
    // save.
    EXPECT_TRUE(Profile().dirty());

    // The last collection was on 10 March, so 11 and 12 March were missed. The streak falls to 0
    // and the popup offers the first row again.
    clock().SetUtcNow(Local(2025, 3, 13));
    EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), 0);
    EXPECT_FALSE(today);
    OpenDay();
    EXPECT_EQ(Popup().num, 150);
}

// Since a day-of-year number is stored, the step into January goes from 365 to 1, or from 366 to 1
// after a leap year. In 2024, 30 December is day 365, so code that took 365 as every year's last
// day would wrongly continue that streak.
TEST_F(DailyLandingTest, TheStreakGoesOnOverMonthAndYearEnds) {
    struct Case {
        const char* name;
        engine::DateTime collected;
        engine::DateTime asked;
        int streak;
    };
    const Case cases[] = {
        {"next day", Local(2025, 4, 9), Local(2025, 4, 10), 1},
        {"two days later", Local(2025, 4, 8), Local(2025, 4, 10), 0},
        {"across a month end", Local(2025, 4, 30), Local(2025, 5, 1), 1},
        {"31 December to 1 January", Local(2025, 12, 31), Local(2026, 1, 1), 1},
        {"31 December of a leap year to 1 January", Local(2024, 12, 31), Local(2025, 1, 1), 1},
        {"30 December of a leap year to 1 January", Local(2024, 12, 30), Local(2025, 1, 1), 0},
    };
    for (const Case& c : cases) {
        // Without a new start, the streak collected by one case would carry over into the next,
        // and the expected 0 or 1 would mean nothing.
        StartOver();
        clock().SetUtcNow(c.collected);
        OpenDay();
        Take();
        clock().SetUtcNow(c.asked);
        bool today = true;
        EXPECT_EQ(Profile().GetDailyLandingDaysInRow(today), c.streak) << c.name;
        EXPECT_FALSE(today) << c.name;
    }
}

TEST_F(DailyLandingTest, DaysPastTheTableGetTheLastRow) {
    // Nine days from 28 December end on 5 January, so the run also crosses a year end.
    clock().SetUtcNow(Local(2025, 12, 28));
    std::vector<int> offered;
    for (int day = 0; day < 9; ++day) {
        EXPECT_EQ(OpenDay(), day);
        offered.push_back(Popup().num);
        Take();
        clock().Advance(engine::TimeSpan::FromDays(1));
    }
    // The streaks 7 and 8 lie past the seven rows and both use the last one, 700 coins. The zeros
    // are the two box days, which have no amount.
    EXPECT_EQ(offered, (std::vector<int>{150, 1, 0, 400, 500, 0, 700, 700, 700}));
}

}  // namespace

