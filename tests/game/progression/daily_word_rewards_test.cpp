/*
 * Checks how reward rows are parsed, written, loaded as a table and looked up by day. Most tests
 * write a small table into a temporary resource folder, load it through DailyWord::LoadFile and
 * read it back with REWARDS or GetRewardForDay. The table is static state of DailyWord, so each
 * test that reads it loads its own first. A captured log tells a defaulted value from a refused
 * row or an empty table. The last test leaves the fixture aside and reads the packaged files
 * instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "game/progression/daily_quests_settings.h"
#include "game/progression/daily_word.h"
#include "resource_folder_fixture.h"

namespace {

using Reward = DailyWord::DailyWordReward;
using RewardType = DailyWord::DailyWordRewardType;
using engine::LogLevel;

// The default box is the one the parser falls back to, so rows that lack a box or name an unknown
// one can be compared directly.
Reward Row(RewardType type, std::int32_t amount, Chest::Type box = Chest::Type::Normal) {
    return Reward{type, amount, box};
}

class DailyWordRewardsTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // Each row goes in as a JSON string, not as an object: the file is an array of texts that hold
    // JSON themselves. That is why a row such as "not json" can be written without breaking the
    // list around it.
    void WriteTable(const std::vector<std::string>& rows) {
        engine::Json list = engine::Json::array();
        for (const std::string& row : rows) list.push_back(row);
        WriteResource(DailyWord::kRewardResource, list.dump());
    }

    engine::LogCapture log;
};

TEST_F(DailyWordRewardsTest, ParsesRowsWithDefaultsForWhatIsMissingOrUnknown) {
    struct Case {
        std::string text;
        std::optional<Reward> reward;
        bool parseError;
    };
    // Three groups follow. Missing members quietly take Coins, 0 and Normal. Type or box names
    // that are unknown, in the wrong case or no text take the same defaults with a warning. An
    // amount that is no 32-bit whole number refuses the row: 3000000000 is above 2147483647, and
    // "100" is a text. So does a row that is no JSON object.
    const Case cases[] = {
        {R"({"type":"Keys","Amount":3,"mysteryBoxType":"Normal"})", Row(RewardType::Keys, 3), false},
        {R"({"type":"Chest","Amount":0,"mysteryBoxType":"Super"})",
         Row(RewardType::Chest, 0, Chest::Type::Super), false},
        {R"({"Amount":150})", Row(RewardType::Coins, 150), false},
        {R"({})", Row(RewardType::Coins, 0), false},
        {R"({"type":"keys","Amount":3})", Row(RewardType::Coins, 3), true},
        {R"({"type":2,"Amount":3})", Row(RewardType::Coins, 3), true},
        {R"({"type":"Chest","mysteryBoxType":"Huge"})", Row(RewardType::Chest, 0), true},
        {R"({"type":"Coins","Amount":"100"})", std::nullopt, false},
        {R"({"type":"Coins","Amount":1.5})", std::nullopt, false},
        {R"({"type":"Coins","Amount":3000000000})", std::nullopt, false},
        {R"(["Coins",100])", std::nullopt, false},
        {R"({"type":"Coins")", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The messages of the case before would otherwise count towards this one.
        log.Clear();
        EXPECT_EQ(Reward::Parse(c.text), c.reward) << c.text;
        // The message is the row's text directly followed by "Parse Error.", with no space between
        // them.
        EXPECT_EQ(log.Contains(LogLevel::Warning, c.text + "Parse Error."), c.parseError) << c.text;
        // A refused row is also reported, exactly once, but with a message other than the one
        // above.
        if (!c.reward) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.text;
        }
    }
}

TEST_F(DailyWordRewardsTest, JsonRoundTripKeepsEveryRowAndTheMemberOrder) {
    const Reward rows[] = {Row(RewardType::Coins, 250), Row(RewardType::Keys, 2),
                           Row(RewardType::Chest, 1, Chest::Type::Mini)};
    // Compared as text, because comparing parsed rows would not show a changed member order.
    EXPECT_EQ(Reward::ToJson(rows[1]), R"({"type":"Keys","Amount":2,"mysteryBoxType":"Normal"})");
    for (const Reward& row : rows) EXPECT_EQ(Reward::Parse(Reward::ToJson(row)), row);
}

TEST_F(DailyWordRewardsTest, LoadsTheListAndLeavesOutRowsThatCannotBeRead) {
    WriteTable({R"({"type":"Coins","Amount":100,"mysteryBoxType":"Normal"})", R"(not json)",
                R"({"type":"Keys","Amount":2,"mysteryBoxType":"Normal"})"});
    ASSERT_TRUE(DailyWord::LoadFile());
    // The unreadable middle row leaves no gap: the keys written as third row are at index 1 and
    // would be paid on the second day.
    ASSERT_EQ(DailyWord::REWARDS().size(), 2u);
    EXPECT_EQ(DailyWord::REWARDS()[1], Row(RewardType::Keys, 2));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not json"));

    // An element that is no text is left out as well.
    WriteResource(DailyWord::kRewardResource, R"([{"type":"Keys"}, "{\"Amount\":7}"])");
    // The object is dropped although its content would be a fine row as text. The text row has no
    // type and becomes 7 coins.
    ASSERT_TRUE(DailyWord::LoadFile());
    ASSERT_EQ(DailyWord::REWARDS().size(), 1u);
    EXPECT_EQ(DailyWord::REWARDS()[0], Row(RewardType::Coins, 7));
}

TEST_F(DailyWordRewardsTest, AResourceThatIsNoListKeepsTheTable) {
    WriteTable({R"({"type":"Keys","Amount":4})"});
    ASSERT_TRUE(DailyWord::LoadFile());
    // No text at all, an object, an array cut short and a plain string: each makes the load fail,
    // and the one row loaded above has to outlive them.
    for (const char* text : {"", "{\"type\":\"Coins\"}", "[1, 2", "\"text\""}) {
        WriteResource(DailyWord::kRewardResource, text);
        EXPECT_FALSE(DailyWord::LoadFile()) << text;
        ASSERT_EQ(DailyWord::REWARDS().size(), 1u) << text;
    }
    // A resource that is gone is treated like one that can't be read: the load fails and the old
    // row stays.
    RemoveResource(DailyWord::kRewardResource);
    EXPECT_FALSE(DailyWord::LoadFile());
    EXPECT_EQ(DailyWord::REWARDS().size(), 1u);
}

TEST_F(DailyWordRewardsTest, DaysPastTheEndGetTheLastRow) {
    std::vector<std::string> rows;
    // The amount gives away the row: day 1 has 100 and day 7 has 700.
    for (int day = 1; day <= 7; ++day) rows.push_back(Reward::ToJson(Row(RewardType::Coins, day * 100)));
    WriteTable(rows);
    ASSERT_TRUE(DailyWord::LoadFile());
    // Days count from zero here, so index 6 is the seventh day and 7 is the first one past the
    // table.
    EXPECT_EQ(DailyWord::GetRewardForDay(0).Amount, 100);
    EXPECT_EQ(DailyWord::GetRewardForDay(6).Amount, 700);
    EXPECT_EQ(DailyWord::GetRewardForDay(7).Amount, 700);
    EXPECT_EQ(DailyWord::GetRewardForDay(1000000).Amount, 700);
}

TEST_F(DailyWordRewardsTest, AnEmptyTableIsReportedOnceAndPaysZeroCoins) {
    // An empty list is a valid file. Unlike a broken one it loads and replaces the table, leaving
    // no last row to fall back on.
    WriteTable({});
    ASSERT_TRUE(DailyWord::LoadFile());
    EXPECT_EQ(DailyWord::GetRewardForDay(0), Row(RewardType::Coins, 0));
    EXPECT_EQ(DailyWord::GetRewardForDay(3), Row(RewardType::Coins, 0));
    // Two lookups, one error: the second one must not report again.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(DailyWordRewardsTest, TheDesignTimeWriterWritesWhatTheLoaderReads) {
    WriteTable({Reward::ToJson(Row(RewardType::Keys, 2)),
                Reward::ToJson(Row(RewardType::Chest, 1, Chest::Type::Super))});
    ASSERT_TRUE(DailyWord::LoadFile());
    // The process id in the name keeps test programs that run side by side out of each other's
    // folder.
    const std::filesystem::path project =
        std::filesystem::temp_directory_path() / ("zarvo-dailyword-save-" + std::to_string(::getpid()));
    // Clears what an earlier run may have left; SaveFile then has to create the folders itself.
    std::filesystem::remove_all(project);
    ASSERT_TRUE(DailyWord::SaveFile(project));
    const std::filesystem::path written = project / "Resources" / "Text" / "dailyword.txt";
    std::stringstream text;
    text << std::ifstream(written).rdbuf();
    // The loader reads from the resource folder, so the written text is copied there first. The
    // table in memory already holds the same two rows, which makes the successful load below the
    // real proof that the written file can be read.
    WriteResource(DailyWord::kRewardResource, text.str());
    ASSERT_TRUE(DailyWord::LoadFile());
    ASSERT_EQ(DailyWord::REWARDS().size(), 2u);
    EXPECT_EQ(DailyWord::REWARDS()[1], Row(RewardType::Chest, 1, Chest::Type::Super));

    // With an empty table SaveFile has to refuse. The project folder is removed before the call,
    // so a file found afterwards could only come from it.
    WriteTable({});
    ASSERT_TRUE(DailyWord::LoadFile());
    std::filesystem::remove_all(project);
    EXPECT_FALSE(DailyWord::SaveFile(project));
    EXPECT_FALSE(std::filesystem::exists(written));
    std::filesystem::remove_all(project);
}

// The shipped table, through the real loader: clean rows that pay something every day, and a fifth day
// with the super mystery box that the daily screen announces ("Day 5", "Super Mystery Box").
TEST(PackagedDailyWordTable, LoadsCleanlyAndPaysEveryDay) {
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    engine::LogCapture log;
    ASSERT_TRUE(DailyWord::LoadFile());
    // The message after the check is evaluated only on failure, when there is at least one entry
    // to index.
    EXPECT_EQ(log.entries().size(), 0u) << log.entries()[0].message;
    const auto rows = DailyWord::REWARDS();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t day = 0; day < rows.size(); ++day) {
        // The amount of a box row is not held against it, since the box itself is the reward.
        if (rows[day].type == RewardType::Chest) continue;
        EXPECT_GE(rows[day].Amount, 1) << "day " << day + 1;
    }
    EXPECT_EQ(rows.back(), Row(RewardType::Chest, 1, Chest::Type::Super));
    // Starts at the second row because each one is compared with the row before it. Only two coin
    // rows in direct succession must rise; a row of another kind between them ends the comparison.
    for (std::size_t day = 1; day < rows.size(); ++day) {
        if (rows[day].type == RewardType::Coins && rows[day - 1].type == RewardType::Coins) {
            EXPECT_GT(rows[day].Amount, rows[day - 1].Amount) << "day " << day + 1;
        }
    }

    // The service ships without an address, but with a salt of the right form.
    const std::optional<std::string> services = engine::Resources::LoadText(DailyQuestsSettings::kResource);
    ASSERT_TRUE(services);
    const auto settings = engine::ParseJson(*services);
    // An ASSERT, so that the member lookup below doesn't run on a document that failed to parse or
    // is no object.
    ASSERT_TRUE(settings && settings->is_object());
    EXPECT_TRUE(DailyQuestsSettings::IsValidSalt(settings->value("dailyQuestsSalt", std::string())));
    engine::Resources::SetFolder({});
}

}  // namespace
