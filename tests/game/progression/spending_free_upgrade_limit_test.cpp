// The daily limit of free upgrades across a week on a fake local clock: "DayClickCount" and "currentDay" as
// the shop has always kept them, and the stored date that lets the same weekday of a later week count anew.
#include <gtest/gtest.h>

#include <string>

#include "boxes_spending_fixture.h"
#include "engine/device/player_prefs.h"
#include "game/progression/free_upgrade_limit.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using engine::PlayerPrefs;

class SpendingFreeUpgradeLimitTest : public BoxesSpendingFixture {
  protected:
    // Local midday of the given day of March 2024 (the 4th is a Monday).
    void GoTo(int day, int hour = 12) {
        clock().SetUtcNow(*engine::DateTime::FromParts(2024, 3, day, hour) - clock().UtcOffsetAt({}));
    }
};

TEST_F(SpendingFreeUpgradeLimitTest, TheThirdFreeUpgradeEverStoresTheDayAndEveryOneAfterIt) {
    const struct {
        int day;
        bool reachedBefore;
        int count;
        const char* storedDay;  // "" while none is stored
    } steps[] = {
        {4, false, 1, ""},          // Monday
        {4, false, 2, ""},          //
        {4, false, 3, "Monday"},    // the third ever reaches the limit for the day
        {5, false, 4, "Tuesday"},   // a new day: one more, which reaches it again
        {7, false, 5, "Thursday"},  //
        {11, false, 6, "Monday"},   // the next Monday
    };
    for (const auto& step : steps) {
        GoTo(step.day);
        EXPECT_EQ(FreeUpgradeLimit::IsReachedToday(), step.reachedBefore) << "day " << step.day;
        FreeUpgradeLimit::RecordFreeUpgrade();
        EXPECT_EQ(PlayerPrefs::GetInt("DayClickCount"), step.count) << "day " << step.day;
        EXPECT_EQ(PlayerPrefs::GetString("currentDay"), step.storedDay) << "day " << step.day;
        if (step.count > 2) {
            EXPECT_TRUE(FreeUpgradeLimit::IsReachedToday()) << "day " << step.day;
        }
    }
}

TEST_F(SpendingFreeUpgradeLimitTest, TheLimitHoldsForTheRestOfTheDayOnlyAndNotOnTheSameWeekdayAWeekLater) {
    for (int i = 0; i < 3; ++i) FreeUpgradeLimit::RecordFreeUpgrade();
    EXPECT_EQ(PlayerPrefs::GetString("currentDay"), "Monday");
    EXPECT_EQ(PlayerPrefs::GetString("currentDayDate"), "2024-03-04");
    const struct {
        int day;
        int hour;
        bool reached;
    } cases[] = {
        {4, 0, true}, {4, 23, true}, {5, 0, false}, {10, 12, false}, {11, 12, false}, {18, 12, false},
    };
    for (const auto& c : cases) {
        GoTo(c.day, c.hour);
        EXPECT_EQ(FreeUpgradeLimit::IsReachedToday(), c.reached) << "day " << c.day << " " << c.hour << "h";
    }
}

TEST_F(SpendingFreeUpgradeLimitTest, TheDayIsTheLocalOne) {
    // 23:30 UTC on Monday is already Tuesday two hours east.
    clock().SetUtcOffset(engine::TimeSpan::FromSeconds(2 * 3600));
    clock().SetUtcNow(*engine::DateTime::FromParts(2024, 3, 4, 23, 30));
    for (int i = 0; i < 3; ++i) FreeUpgradeLimit::RecordFreeUpgrade();
    EXPECT_EQ(PlayerPrefs::GetString("currentDay"), "Tuesday");
    EXPECT_EQ(PlayerPrefs::GetString("currentDayDate"), "2024-03-05");
}

TEST_F(SpendingFreeUpgradeLimitTest, AWeekdayStoredWithoutItsDateStillBlocksThatWeekday) {
    // An installation from before the date was kept.
    PlayerPrefs::SetInt("DayClickCount", 7);
    PlayerPrefs::SetString("currentDay", "Wednesday");
    GoTo(6);
    EXPECT_TRUE(FreeUpgradeLimit::IsReachedToday());
    GoTo(7);
    EXPECT_FALSE(FreeUpgradeLimit::IsReachedToday());
    FreeUpgradeLimit::RecordFreeUpgrade();
    GoTo(13);
    EXPECT_FALSE(FreeUpgradeLimit::IsReachedToday()) << "the next Wednesday once a date is kept";
}

}  // namespace
