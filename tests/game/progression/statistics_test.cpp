/*
 * Checks that a Statistics object keeps one int per stat, writes itself as "Name=value" pieces
 * joined by semicolons, and reads that text back. Loading through Parse leaves the dirty flag
 * clear, while Set marks it and calls the handlers of the changed stat. Clear and Copy are
 * expected to behave like a run of Set calls, so they raise the same handlers. Refused input is
 * observed through engine::LogCapture, which each test creates before the calls whose messages it
 * counts. The handler tests share a fixture that records the raised calls in order.
 */
#include "game/progression/statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace {

using Stat = Statistics::Stat;

// The numbers are pinned because the text form accepts them in place of names: "27=5" has to keep
// meaning KeysCollected. The loop also proves there are no gaps from 0 up to kStatCount.
TEST(StatisticsTest, TableHasEveryStatAtItsValue) {
    ASSERT_EQ(engine::EnumCount<Stat>(), 32u);
    EXPECT_EQ(static_cast<int>(Stat::TaskCompleted), 13);
    EXPECT_EQ(static_cast<int>(Stat::KeysCollected), 27);
    EXPECT_EQ(static_cast<int>(Stat::TopRunRank0), 28);
    EXPECT_EQ(static_cast<int>(Stat::WordyWeekendChallengesCompleted), 31);
    for (int i = 0; i < Statistics::kStatCount; ++i) EXPECT_TRUE(engine::IsEnumMember<Stat>(i)) << i;
}

TEST(StatisticsTest, TextFormListsNonZeroStatsInValueOrder) {
    Statistics stats;
    EXPECT_EQ(stats.ToString(), "");
    // The stats are set in the opposite order to the expected text, so the output order can only
    // come from the enum values (13 before 27), not from the order of the calls.
    stats.Set(Stat::KeysCollected, 2);
    stats.Set(Stat::TaskCompleted, 4);
    EXPECT_EQ(stats.ToString(), "TaskCompleted=4;KeysCollected=2");
}

TEST(StatisticsTest, EveryStatRoundTripsThroughTheTextForm) {
    Statistics stats;
    for (Stat stat : engine::EnumValues<Stat>()) {
        // Distinct values, including negatives and the int limits.
        const int index = static_cast<int>(stat);
        // Odd indexes give positive thousands and even ones small negatives: 3 becomes 3000 and 4
        // becomes -4. Index 0 gives 0, which the text leaves out, so that stat comes back equal
        // only because a missing stat reads as zero.
        const int value = index == 1   ? INT32_MAX
                          : index == 2 ? INT32_MIN
                                       : (index % 2 ? index * 1000 : -index);
        stats.Set(stat, value);
    }
    const Statistics back = Statistics::Parse(stats.ToString());
    for (Stat stat : engine::EnumValues<Stat>()) EXPECT_EQ(back[stat], stats[stat]) << engine::EnumName(stat);
    // Loading is not a change: a freshly parsed object must not look as if it needs saving.
    EXPECT_FALSE(back.dirty);
    EXPECT_EQ(back.ToString(), stats.ToString());
}

TEST(StatisticsTest, AllZeroLoadsBackAllZero) {
    // An all-zero object writes the empty string, so this also covers Parse on empty text.
    const Statistics back = Statistics::Parse(Statistics().ToString());
    for (Stat stat : engine::EnumValues<Stat>()) EXPECT_EQ(back[stat], 0);
}

TEST(StatisticsTest, ParseReadsNamesIgnoringCaseAndNumbersAsStats) {
    struct Case {
        const char* text;
        std::vector<std::pair<Stat, int>> expected;
    };
    // Besides names in either case, a piece may use the stat's number, may have spaces around the
    // value, and may be followed by a trailing semicolon. None of these may log a warning.
    const Case cases[] = {
        {"TaskCompleted=4;KeysCollected=2", {{Stat::TaskCompleted, 4}, {Stat::KeysCollected, 2}}},
        {"taskcompleted=4", {{Stat::TaskCompleted, 4}}},
        {"KEYSCOLLECTED=-3", {{Stat::KeysCollected, -3}}},
        {"27=5", {{Stat::KeysCollected, 5}}},
        {"Diamond= 7 ", {{Stat::Diamond, 7}}},
        {"Diamond=1;Diamond=9", {{Stat::Diamond, 9}}},  // the later piece wins
        {"TaskCompleted=4;", {{Stat::TaskCompleted, 4}}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const Statistics stats = Statistics::Parse(c.text);
        for (const auto& [stat, value] : c.expected) EXPECT_EQ(stats[stat], value) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.text;
        EXPECT_FALSE(stats.dirty);
    }
}

TEST(StatisticsTest, PieceThatDoesNotReadIsSkippedWithOneWarning) {
    struct Case {
        const char* text;
        const char* named;  // what the warning quotes
    };
    // The readable KeysCollected piece stands sometimes before and sometimes after the bad one, so
    // a parser that stopped at the first failure would lose the 2 in some cases. An unknown name
    // or a missing "=" quotes just the name; a bad value quotes the whole piece.
    const Case cases[] = {
        {"Foo=3;KeysCollected=2", "Foo"},
        {"KeysCollected=2;32=3", "32"},          // a number that names no stat
        {"KeysCollected=2;Diamond", "Diamond"},  // no "="
        {"Diamond=abc;KeysCollected=2", "Diamond=abc"},
        {"KeysCollected=2;Diamond=99999999999", "Diamond=99999999999"},  // past 32 bits
        {"KeysCollected=2;Diamond=", "Diamond="},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const Statistics stats = Statistics::Parse(c.text);
        EXPECT_EQ(stats[Stat::KeysCollected], 2) << c.text;
        EXPECT_EQ(stats[Stat::Diamond], 0) << c.text;
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.text;
        // The message is matched character by character, including the closing quote that runs
        // straight into "encountered".
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Unknown int stat \"") + c.named +
                                                                "\"encountered while reading statistics: "))
            << c.text;
    }
}

class StatisticsHandlerTest : public ::testing::Test {
  protected:
    Statistics stats;
    std::vector<std::pair<Stat, int>> calls;
    // The handler appends to the fixture's list through the captured this. The returned handle is
    // what RemoveStatChangedHandler needs later.
    Statistics::HandlerHandle Listen(Stat stat) {
        return stats.AddStatChangedHandler(stat, [this](Stat s, int v) { calls.emplace_back(s, v); });
    }
};

TEST_F(StatisticsHandlerTest, ChangeStoresMarksDirtyAndCallsOnlyThatStatsHandler) {
    Listen(Stat::KeysCollected);
    Listen(Stat::Diamond);
    stats.Set(Stat::KeysCollected, stats[Stat::KeysCollected] + 1);
    EXPECT_EQ(stats[Stat::KeysCollected], 1);
    EXPECT_TRUE(stats.dirty);
    EXPECT_EQ(calls, (std::vector<std::pair<Stat, int>>{{Stat::KeysCollected, 1}}));
}

TEST_F(StatisticsHandlerTest, SettingTheSameValueCallsNothingAndLeavesDirty) {
    Listen(Stat::KeysCollected);
    stats.Set(Stat::KeysCollected, 0);
    EXPECT_FALSE(stats.dirty);
    EXPECT_TRUE(calls.empty());

    // A loaded value counts as the current one: setting 3 over a parsed 3 changes nothing,
    // although it differs from the default zero. Listen is not used here because it registers on
    // the fixture's own object.
    Statistics loaded = Statistics::Parse("KeysCollected=3");
    loaded.AddStatChangedHandler(Stat::KeysCollected, [this](Stat s, int v) { calls.emplace_back(s, v); });
    loaded.Set(Stat::KeysCollected, 3);
    EXPECT_FALSE(loaded.dirty);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StatisticsHandlerTest, RemovedHandlerIsNotCalledAndRemoveBeforeAnyAddIsHarmless) {
    // No handler has been added yet, so 1 is a handle this object never gave out; the call must
    // simply do nothing.
    stats.RemoveStatChangedHandler(Stat::Diamond, 1);
    EXPECT_FALSE(stats.AnyListenerForStat(Stat::Diamond));
    const auto handle = Listen(Stat::Diamond);
    EXPECT_TRUE(stats.AnyListenerForStat(Stat::Diamond));
    EXPECT_FALSE(stats.AnyListenerForStat(Stat::Goldbar));
    stats.RemoveStatChangedHandler(Stat::Diamond, handle);
    EXPECT_FALSE(stats.AnyListenerForStat(Stat::Diamond));
    stats.Set(Stat::Diamond, 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StatisticsHandlerTest, ClearAndCopyGoThroughTheSetter) {
    const Statistics source = Statistics::Parse("Diamond=4;Goldbar=2");
    Listen(Stat::Diamond);
    Listen(Stat::Goldbar);
    // Of all the stats, just Diamond and Goldbar differ from zero, so Copy raises two calls. Clear
    // then raises two more with value 0, giving the four recorded below.
    stats.Copy(source);
    EXPECT_EQ(stats.ToString(), "Diamond=4;Goldbar=2");
    EXPECT_TRUE(stats.dirty);
    stats.Clear();
    EXPECT_EQ(stats.ToString(), "");
    EXPECT_EQ(calls, (std::vector<std::pair<Stat, int>>{
                         {Stat::Diamond, 4}, {Stat::Goldbar, 2}, {Stat::Diamond, 0}, {Stat::Goldbar, 0}}));
}

TEST(StatisticsTest, NameIndexerIgnoresCaseAndRefusesUnknownNames) {
    Statistics stats;
    stats.Set("chestesopened", 3);
    EXPECT_EQ(stats[Stat::ChestesOpened], 3);
    EXPECT_EQ(stats.Get("ChestesOpened"), 3);

    engine::LogCapture log;
    // The unknown name is refused once by Set and once by Get, which makes the two errors; Get
    // falls back to 0.
    stats.Set("Nope", 5);
    EXPECT_EQ(stats.Get("Nope"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(stats.ToString(), "ChestesOpened=3");
}

TEST(StatisticsTest, ValueOutsideTheStatsIsRefused) {
    Statistics stats;
    engine::LogCapture log;
    // 32 is one past the last stat and -1 lies below the first. Two refused writes and one refused
    // read add up to the three errors, and a refused write must not mark the object dirty.
    stats.Set(static_cast<Stat>(32), 1);
    stats.Set(static_cast<Stat>(-1), 1);
    EXPECT_EQ(stats.Get(static_cast<Stat>(32)), 0);
    EXPECT_FALSE(stats.dirty);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
