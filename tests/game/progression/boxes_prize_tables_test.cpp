// Reading the prize tables "Text/Chest": the nested JSON text, defaults, rows that cannot give a prize,
// resources that are missing or malformed, and the design-time writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/json.h"
#include "game/progression/chest.h"
#include "resource_folder_fixture.h"

namespace {

using Entry = Chest::PrizeEntry;
using engine::LogLevel;

// A "Text/Chest" text: one table per box type, each a list of prize object texts.
std::string Resource(const std::vector<std::vector<std::string>>& tables) {
    // The text is JSON nested in strings: the outer array holds one string per table, that string
    // is itself a JSON array, and its elements are again strings holding one prize object each. A
    // reader has to parse three times to reach a prize.
    engine::Json document = engine::Json::array();
    for (const auto& table : tables) {
        engine::Json rows = engine::Json::array();
        // The prize text goes in as a plain string and is not parsed here, which lets tests pass
        // broken rows such as an object cut off in the middle.
        for (const std::string& prize : table) rows.push_back(prize);
        document.push_back(rows.dump());
    }
    return document.dump();
}

// Tests write a "Text/Chest" resource, load it with Chest::LoadPrizeTables and compare the static
// tables and the captured log. The return value tells whether the resource as a whole was usable;
// a bad row or a bad table inside it still loads as true and shows up only in the log and in what
// is left out.
class BoxesPrizeTablesTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // Gives each box one usable row, so that a later failed load has something to preserve. The
    // powerup row names no min or max and takes the default of 1 for both.
    void LoadGoodTables() {
        WriteResource("Text/Chest",
                      Resource({{R"({"itemType":"coins","weight":"2.5","min":10,"max":20})"},
                                {R"({"itemType":"keys","weight":"1","min":1,"max":3})"},
                                {R"({"itemType":"powerup","weight":"4","powerupType":"scorebooster"})"}}));
        ASSERT_TRUE(Chest::LoadPrizeTables());
    }

    // As a member it is built before SetUp and lasts for the whole test, so messages of several
    // loads pile up unless a test clears it.
    engine::LogCapture log;
};

// The weight is written as a string and min and max as integers. The weights 2.5 and 0.75 are
// exact in binary, so comparing the floats for equality is sound.
TEST_F(BoxesPrizeTablesTest, EachBoxTypeReadsItsTableInFileOrder) {
    WriteResource(
        "Text/Chest",
        Resource({{R"({"itemType":"coins","weight":"2.5","min":10,"max":20,"powerupType":"_notset"})",
                   R"({"itemType":"keys","weight":"1","min":1,"max":3})"},
                  {R"({"itemType":"powerup","weight":"0.75","min":2,"max":4,"powerupType":"headstart2000"})"},
                  {R"({"itemType":"coins"})"}}));
    ASSERT_TRUE(Chest::LoadPrizeTables());
    const std::vector<std::vector<Entry>> expected = {
        {{CelebrationRewardType::coins, 2.5f, 10, 20, PropType::_notset},
         {CelebrationRewardType::keys, 1.0f, 1, 3, PropType::_notset}},
        {{CelebrationRewardType::powerup, 0.75f, 2, 4, PropType::headstart2000}},
        // Missing members keep their defaults: weight 0, amount 1.
        {{CelebrationRewardType::coins, 0.0f, 1, 1, PropType::_notset}},
    };
    EXPECT_EQ(Chest::prizeTables(), expected);
    // The Mini row has min and max both at the default 1. Equal bounds bring no warning; only a
    // max below min does.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // A table whose weights are all 0 can never be drawn from.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Mini has no prize with a weight above 0"));
}

TEST_F(BoxesPrizeTablesTest, RowsThatCannotGiveAPrizeAreLoggedAndLeftOut) {
    const std::string good = R"({"itemType":"coins","weight":"1","min":5,"max":6})";
    // Two kinds of wrong name are told apart. "coin" and "jetpack" are no members of their
    // enumerations at all, while "moto" and "flypack" are members that a box cannot give. A row
    // without itemType gets the same message as "moto".
    const struct {
        std::string row;
        std::string logged;
    } cases[] = {
        {R"({"itemType":"coin","weight":"1"})", "\"itemType\" names no member"},
        {R"({"itemType":"moto","weight":"1"})", "\"itemType\" must be coins, keys or powerup"},
        {R"({"weight":"1"})", "\"itemType\" must be coins, keys or powerup"},
        {R"({"itemType":"coins","weight":1})", "\"weight\" is not a string"},
        {R"({"itemType":"coins","weight":"-1"})", "\"weight\" is not a decimal number"},
        {R"({"itemType":"coins","weight":"lots"})", "\"weight\" is not a decimal number"},
        {R"({"itemType":"coins","weight":"1","min":"5"})", "\"min\" is not a 32-bit integer"},
        {R"({"itemType":"coins","weight":"1","min":0,"max":3})", "\"min\" must be at least 1"},
        {R"({"itemType":"keys","weight":"1","min":-2})", "\"min\" must be at least 1"},
        {R"({"itemType":"powerup","weight":"1"})", "needs \"powerupType\" headstart2000 or scorebooster"},
        {R"({"itemType":"powerup","weight":"1","powerupType":"flypack"})", "needs \"powerupType\""},
        {R"({"itemType":"powerup","weight":"1","powerupType":"jetpack"})", "\"powerupType\" names no member"},
        {R"(["coins"])", "the row text is not a JSON object"},
        {R"({"itemType":)", "the row text is not JSON"},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier case could satisfy the checks of the present
        // one; the "row 1 left out" text is the same for all of them.
        log.Clear();
        // The bad row sits between two good ones, so exactly two must remain and the log must name
        // row 1, its position in the file counted from 0.
        WriteResource("Text/Chest", Resource({{good, c.row, good}, {good}, {good}}));
        ASSERT_TRUE(Chest::LoadPrizeTables()) << c.row;
        ASSERT_EQ(Chest::prizeTables().size(), 3u) << c.row;
        EXPECT_EQ(Chest::prizeTables()[0].size(), 2u) << c.row;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Text/Chest: table Normal, row 1 left out")) << c.row;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.row;
    }
}

// A row is kept when its prize is still clear. A range of 10 to 3 always pays 10, and an unknown
// powerupType does no harm on a keys row, though the same mistake on a powerup row drops it. The
// empty Super table does not fail the load either, but is logged as an error.
TEST_F(BoxesPrizeTablesTest, OddButUsableRowsAreKeptWithAWarning) {
    WriteResource("Text/Chest", Resource({{R"({"itemType":"coins","weight":"1","min":10,"max":3})",
                                           R"({"itemType":"keys","weight":"1","powerupType":"hoverboard"})",
                                           R"({"itemType":"keys","weight":"1","amount":3})"},
                                          {},
                                          {}}));
    ASSERT_TRUE(Chest::LoadPrizeTables());
    ASSERT_EQ(Chest::prizeTables()[0].size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "row 0: \"max\" is below \"min\"; the prize is always 10"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "row 1: \"powerupType\" names no member: \"hoverboard\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "row 2: unknown member \"amount\" ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Super has no prize with a weight above 0"));
}

TEST_F(BoxesPrizeTablesTest, ATableThatDoesNotReadLeavesOnlyItsBoxWithoutPrizes) {
    // Built by hand, because Resource() can only produce tables that are arrays inside strings.
    // Here the second table is an object in a string and the third a bare number.
    engine::Json document = engine::Json::array();
    document.push_back(R"(["{\"itemType\":\"coins\",\"weight\":\"1\"}"])");
    document.push_back(R"({"not":"a list"})");
    document.push_back(7);
    WriteResource("Text/Chest", document.dump());
    ASSERT_TRUE(Chest::LoadPrizeTables());
    // Tables that fail to read keep an empty slot, so the ones after them still line up with their
    // box types.
    ASSERT_EQ(Chest::prizeTables().size(), 3u);
    EXPECT_EQ(Chest::prizeTables()[0].size(), 1u);
    EXPECT_TRUE(Chest::prizeTables()[1].empty());
    EXPECT_TRUE(Chest::prizeTables()[2].empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "table Super gives no prizes: the table text is not a JSON array"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Mini gives no prizes: the row is not a JSON string"));
}

TEST_F(BoxesPrizeTablesTest, MissingTablesAreReportedAndExtraTablesBelongToNoBox) {
    WriteResource("Text/Chest", Resource({{R"({"itemType":"coins","weight":"1"})"}}));
    ASSERT_TRUE(Chest::LoadPrizeTables());
    // Tables absent from the end of the file get no empty slot: one table in the text gives a
    // vector of size 1. Code that indexes by box type has to check the size first.
    EXPECT_EQ(Chest::prizeTables().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Super is missing; that box gives no prizes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Mini is missing; that box gives no prizes"));

    const std::string prize = R"({"itemType":"coins","weight":"1"})";
    // A fourth table brings a warning, and the load still succeeds.
    WriteResource("Text/Chest", Resource({{prize}, {prize}, {prize}, {prize}}));
    ASSERT_TRUE(Chest::LoadPrizeTables());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has 4 tables; the ones past Mini belong to no box"));
}

TEST_F(BoxesPrizeTablesTest, AMissingOrMalformedResourceKeepsTheTablesLoadedBefore) {
    LoadGoodTables();
    // A copy, not a reference, so it keeps the old contents if a load changes the static tables.
    const auto before = Chest::prizeTables();
    const struct {
        // An empty array fails like a missing file, although an array with a single table loads.
        // The other texts are empty, an object, cut off or a bare number, so none of them is a
        // list of tables.
        const char* text;  // nullptr: no resource at all
    } cases[] = {{nullptr}, {""}, {"[]"}, {"{}"}, {"[\"unterminated"}, {"42"}};
    for (const auto& c : cases) {
        if (c.text) {
            WriteResource("Text/Chest", c.text);
        } else {
            RemoveResource("Text/Chest");
        }
        // Each case runs against the same good tables, since every failed load before it must have
        // left them alone.
        EXPECT_FALSE(Chest::LoadPrizeTables()) << (c.text ? c.text : "(missing)");
        EXPECT_EQ(Chest::prizeTables(), before) << (c.text ? c.text : "(missing)");
    }
}

// Goes from text to tables to file and back to tables. The input mixes a fractional weight, a
// large one, an empty table and a row with default amounts, and all of them must come back equal.
TEST_F(BoxesPrizeTablesTest, TheWriterProducesWhatTheLoaderReads) {
    WriteResource("Text/Chest",
                  Resource({{R"({"itemType":"coins","weight":"0.125","min":10,"max":20})",
                             R"({"itemType":"keys","weight":"1000","min":1,"max":3})"},
                            {},
                            {R"({"itemType":"powerup","weight":"4","powerupType":"scorebooster"})"}}));
    ASSERT_TRUE(Chest::LoadPrizeTables());
    const auto written = Chest::prizeTables();
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / "zarvo-boxes-writer";
    // Clears what an interrupted run may have left, so that the file found below can only come
    // from this SavePrizeTables call.
    std::filesystem::remove_all(dataFolder);
    ASSERT_TRUE(Chest::SavePrizeTables(dataFolder));
    const std::filesystem::path file = dataFolder / "Resources" / "Text" / "Chest.txt";
    ASSERT_TRUE(std::filesystem::exists(file));

    // Binary mode passes the bytes on unchanged; text mode would translate line endings on
    // Windows.
    std::ifstream in(file, std::ios::binary);
    WriteResource("Text/Chest", std::string(std::istreambuf_iterator<char>(in), {}));
    // This must be asserted: a failed load keeps the earlier tables, and the comparison below
    // would then pass without the written file having been read.
    ASSERT_TRUE(Chest::LoadPrizeTables());
    EXPECT_EQ(Chest::prizeTables(), written);
    std::filesystem::remove_all(dataFolder);
}

}  // namespace
