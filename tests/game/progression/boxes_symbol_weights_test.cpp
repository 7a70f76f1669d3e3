// The runner symbol weights "Text/CharacterSymbolWeight": reading, matching them to the runner table, the
// failures that keep the old table, and the weighted symbol draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "boxes_spending_fixture.h"
#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/util/random.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/reward_random.h"
#include "resource_folder_fixture.h"

namespace {

using engine::LogLevel;
using Runner = Characters::CharacterType;
using Weights = std::vector<std::pair<Runner, std::int32_t>>;

// Copies the entries into a vector, so comparisons cover their order too and a snapshot stays
// valid when the table is loaded again.
Weights Loaded() {
    Weights weights;
    for (const auto& entry : Chest::characterSymbolWeight()) weights.push_back(entry);
    return weights;
}

// tirsa and pashko are unlocked by symbols; kemmet with coins.
constexpr std::string_view kRunners = R"({
  "ovela": "{\"Price\":0,\"unlockType\":\"free\"}",
  "tirsa": "{\"Price\":10,\"unlockType\":\"symbols\"}",
  "kemmet": "{\"Price\":5000,\"unlockType\":\"coins\"}",
  "pashko": "{\"Price\":8,\"unlockType\":\"symbols\"}"
})";

class BoxesSymbolWeightsTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    void SetUp() override {
        ResourceFolderFixture::SetUp();
        // The runner table has to be in place first, since the weights are matched against the
        // runners in it that are unlocked by symbols.
        WriteResource("Characters/data", kRunners);
        ASSERT_TRUE(Characters::LoadFile());
        // Removes what loading the runners may have logged, so the tests see only messages about
        // the weights.
        log.Clear();
    }

    engine::LogCapture log;
};

// The file names pashko first and the runner table tirsa first. The result follows the file.
TEST_F(BoxesSymbolWeightsTest, ATableMatchingTheRunnersLoadsInFileOrderWithoutAWord) {
    WriteResource("Text/CharacterSymbolWeight", R"({"pashko": 1, "tirsa": 3})");
    EXPECT_TRUE(Chest::LoadCharacterSymbolWeight());
    EXPECT_EQ(Loaded(), (Weights{{Runner::pashko, 1}, {Runner::tirsa, 3}}));
    EXPECT_TRUE(log.entries().empty());
}

// Absent and empty files are treated alike: a warning, not a failure. The table built instead
// gives each runner unlocked by symbols the weight 1, in the order of the runner table.
TEST_F(BoxesSymbolWeightsTest, AMissingTableIsBuiltFromTheRunnerTable) {
    for (const bool present : {false, true}) {
        if (present) {
            WriteResource("Text/CharacterSymbolWeight", "");
        } else {
            RemoveResource("Text/CharacterSymbolWeight");
        }
        EXPECT_TRUE(Chest::LoadCharacterSymbolWeight());
        EXPECT_EQ(Loaded(), (Weights{{Runner::tirsa, 1}, {Runner::pashko, 1}}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Text/CharacterSymbolWeight\" is missing or empty"));
    }
}

// A known runner in the wrong place is corrected, not refused. Kemmet is unlocked with coins and
// goes, tirsa keeps its 2, and pashko, absent from the file, comes in with 1.
TEST_F(BoxesSymbolWeightsTest, WeightsAreMatchedToTheRunnerTableWithoutRewritingTheResource) {
    const std::string text = R"({"kemmet": 5, "tirsa": 2})";
    WriteResource("Text/CharacterSymbolWeight", text);
    EXPECT_TRUE(Chest::LoadCharacterSymbolWeight());
    EXPECT_EQ(Loaded(), (Weights{{Runner::tirsa, 2}, {Runner::pashko, 1}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "does not match the runner table: kemmet dropped (not unlocked by "
                             "symbols); pashko added with weight 1;"));
    // Reads the bytes back from disk to show that the correction happened only in memory.
    const std::filesystem::path file = engine::Resources::Folder() / "Text" / "CharacterSymbolWeight.txt";
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text)
        << "packaged resources stay as shipped";
}

// An object without entries is valid JSON, so it takes the path of matching: both runners are
// missing from it and are added with weight 1.
TEST_F(BoxesSymbolWeightsTest, AnEmptyObjectIsAnEmptyTableToMatch) {
    WriteResource("Text/CharacterSymbolWeight", "{}");
    EXPECT_TRUE(Chest::LoadCharacterSymbolWeight());
    EXPECT_EQ(Loaded(), (Weights{{Runner::tirsa, 1}, {Runner::pashko, 1}}));
}

TEST_F(BoxesSymbolWeightsTest, ATableThatDoesNotReadKeepsTheOldOne) {
    // The weights 4 and 2 differ from the default of 1 each, so a loader that fell back to a built
    // table instead of keeping the old one would be noticed.
    WriteResource("Text/CharacterSymbolWeight", R"({"tirsa": 4, "pashko": 2})");
    ASSERT_TRUE(Chest::LoadCharacterSymbolWeight());
    const Weights before = Loaded();
    // One bad entry refuses the whole file: in the case with bob, the valid weight 1 for tirsa is
    // not taken over either. A weight must be a JSON integer from 1 up to the 32-bit limit of
    // 2147483647, which is why 3000000000 fails just as a quoted 3 or 1.5 does.
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {"{\"tirsa\": ", "is not a JSON object"},
        {R"({"tirsa": 1, "bob": 2})", "\"bob\" is no runner"},
        {R"({"none": 1})", "\"none\" is no runner"},
        {R"({"tirsa": 1, "pashko": 2, "tirsa": 3})", "\"tirsa\" is given twice"},
        {R"({"tirsa": 0})", "the weight of \"tirsa\" is not a positive whole number: 0"},
        {R"({"tirsa": -3})", "is not a positive whole number: -3"},
        {R"({"tirsa": "3"})", "is not a positive whole number: \"3\""},
        {R"({"tirsa": 1.5})", "is not a positive whole number: 1.5"},
        {R"({"tirsa": 3000000000})", "is not a positive whole number: 3000000000"},
    };
    for (const auto& c : cases) {
        log.Clear();
        WriteResource("Text/CharacterSymbolWeight", c.text);
        EXPECT_FALSE(Chest::LoadCharacterSymbolWeight()) << c.text;
        EXPECT_EQ(Loaded(), before) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
    }
}

// With weights 3 and 1 the sum is 4. Draws 1 to 3 fall to tirsa and 4 to pashko, and the scripted
// 9 is brought down to 4, so it gives pashko as well.
TEST_F(BoxesSymbolWeightsTest, RunnersAreDrawnByWeightFromOneToTheSum) {
    WriteResource("Text/CharacterSymbolWeight", R"({"tirsa": 3, "pashko": 1})");
    ASSERT_TRUE(Chest::LoadCharacterSymbolWeight());
    engine::ScriptedRandom random;
    RewardRandom::SetSource(&random);
    const std::vector<Runner> both = {Runner::tirsa, Runner::pashko};
    const std::pair<double, Runner> cases[] = {
        {1, Runner::tirsa},
        {3, Runner::tirsa},
        {4, Runner::pashko},
        {9, Runner::pashko}};  // the source keeps the draw within 1 to the sum, both included
    for (const auto& [draw, runner] : cases) {
        random.Push(draw);
        EXPECT_EQ(Chest::GetRandomCharacterSymbolType(both), runner) << draw;
    }
    EXPECT_EQ(random.misses(), 0u);
    // No draw is pushed for this call or the next. Without a candidate that has a weight, the
    // result is tirsa: once for an empty list, once for kemmet, who is not in the table.
    EXPECT_EQ(Chest::GetRandomCharacterSymbolType({}), Runner::tirsa);
    EXPECT_EQ(Chest::GetRandomCharacterSymbolType({Runner::kemmet}), Runner::tirsa)
        << "no weight, nothing to draw";
    // The source points at a local of this test and this fixture does not clear it, so it has to
    // be taken out before the function ends.
    RewardRandom::SetSource(nullptr);
}

// Uses the fixture with a profile, because which symbols are still useful depends on how many the
// player has collected.
class BoxesSymbolDrawTest : public BoxesTesting::BoxesSpendingFixture {};

TEST_F(BoxesSymbolDrawTest, OnlyRunnersWhoseSymbolsAreStillUsefulAreAccessible) {
    // tests/data/boxes ships no weight table, so tirsa (10 symbols) and pashko (8) weigh 1 each.
    ASSERT_TRUE(Chest::LoadCharacterSymbolWeight());
    EXPECT_EQ(Chest::GetAccessibleCharacterSymbols(), (std::vector<Runner>{Runner::tirsa, Runner::pashko}));
    // With 9 of 10 symbols tirsa still lacks one and stays in the list. The tenth, collected
    // below, completes the runner, and only pashko remains.
    Profile().CollectSymbol(Runner::tirsa, 9);
    EXPECT_EQ(Chest::GetAccessibleCharacterSymbols(), (std::vector<Runner>{Runner::tirsa, Runner::pashko}));
    Profile().CollectSymbol(Runner::tirsa, 1);
    EXPECT_EQ(Chest::GetAccessibleCharacterSymbols(), (std::vector<Runner>{Runner::pashko}));
}

}  // namespace
