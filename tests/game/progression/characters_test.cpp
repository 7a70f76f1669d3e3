/*
 * Checks the loading of the runner roster from the Characters/data resource into a table of models
 * and a separate order list. Each test writes rows keyed by runner name, calls the static
 * LoadFile, then reads Find, characterData and characterOrder. The rows are deliberately out of
 * order or broken, so the tests show how the order values sort the roster and which faults drop a
 * row. Both tables survive a failed load, which the last test relies on.
 */
#include "game/progression/characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "resource_folder_fixture.h"

namespace {

using engine::LogLevel;
using Runner = Characters::CharacterType;

class CharactersLoaderTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // Builds the smallest row the loader accepts, a name and an order. Text in extra goes in just
    // before the closing brace and so must bring its own leading comma.
    static std::string Row(std::string_view name, int order, std::string_view extra = "") {
        return Quote(std::string(R"({"name": ")") + std::string(name) + R"(", "order": )" +
                     std::to_string(order) + std::string(extra) + "}");
    }
};

// The row for tirsa is written first but has order 1, so file order alone would give the wrong
// roster.
TEST_F(CharactersLoaderTest, ReadsEveryMemberAndOrdersRunnersByTheirOrderValue) {
    WriteResource("Characters/data",
                  "{\"tirsa\": " + Quote(R"({"name": "TIRSA_NAME", "modelName": "tirsa", "Price": 6000,
                                         "unlockType": "coins", "symbolName": "symbol_tirsa",
                                         "symbolSprite2dName": "symbol2d_tirsa", "taskTargetKey": "HaveMirel",
                                         "order": 1})") +
                      ", \"ovela\": " + Row("OVELA_NAME", 0) + "}");
    engine::LogCapture log;
    ASSERT_TRUE(Characters::LoadFile());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    EXPECT_EQ(Characters::characterOrder(), (std::vector<Runner>{Runner::ovela, Runner::tirsa}));
    const Characters::Model* tirsa = Characters::Find(Runner::tirsa);
    ASSERT_NE(tirsa, nullptr);
    EXPECT_EQ(tirsa->name, LanguageKey::TIRSA_NAME);
    EXPECT_EQ(tirsa->modelName, "tirsa");
    EXPECT_EQ(tirsa->Price, 6000);
    EXPECT_EQ(tirsa->unlockType, Characters::UnlockType::coins);
    EXPECT_EQ(tirsa->symbolName, "symbol_tirsa");
    EXPECT_EQ(tirsa->symbolSprite2dName, "symbol2d_tirsa");
    EXPECT_EQ(tirsa->taskTargetKey, TaskTarget::HaveMirel);
    EXPECT_EQ(tirsa->order, 1);
    // This row names no unlock type, and the runner then counts as free.
    EXPECT_EQ(Characters::Find(Runner::ovela)->unlockType, Characters::UnlockType::free);
}

// Each skipped row has its own fault: a key that is not accepted as a runner (rosko, none), an
// unknown task target, an unknown unlock type, an empty text, and an object without members. An
// unknown "gold" drops the whole row here, while for an outfit it only falls back to coins.
TEST_F(CharactersLoaderTest, SkipsEachBrokenRowWithAnErrorAndKeepsTheRosterInOrder) {
    WriteResource("Characters/data",
                  "{"
                  "\"kemmet\": " +
                      Row("KEMMET_NAME", 2) + ", \"rosko\": " + Row("OVELA_NAME", 0) +
                      ", \"none\": " + Row("OVELA_NAME", 0) +
                      ", \"tirsa\": " + Row("TIRSA_NAME", 1, R"(, "taskTargetKey": "HaveNobody")") +
                      ", \"yuv\": " + Row("YUV_NAME", 3, R"(, "unlockType": "gold")") +
                      ", \"mirel\": " + Quote("") + ", \"pashko\": " + Quote("{}") +
                      ", \"ovela\": " + Row("OVELA_NAME", 0) + "}");
    engine::LogCapture log;
    ASSERT_TRUE(Characters::LoadFile());

    for (const char* key : {"rosko", "none", "tirsa", "yuv", "mirel", "pashko"}) {
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, std::string("Characters/data: row \"") + key + "\" skipped"))
            << key;
    }
    // The skipped tirsa leaves a gap in the order values; the roster closes it and says so.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"order\" values are not 0 to 1"));
    EXPECT_EQ(Characters::characterData().size(), 2u);
    // Two runners remain with orders 0 and 2. Kemmet moves up to position 1, so a position in the
    // roster need not equal the model's order value.
    EXPECT_EQ(Characters::characterOrder(), (std::vector<Runner>{Runner::ovela, Runner::kemmet}));
}

// Equal order values must not reshuffle runners: yuv and kemmet both have 1 and stay as written.
// The warning comes because three runners should carry 0, 1 and 2, but the values are 0, 1 and 1.
TEST_F(CharactersLoaderTest, SharedOrderValuesKeepFileOrder) {
    WriteResource("Characters/data", "{\"yuv\": " + Row("YUV_NAME", 1) +
                                         ", \"kemmet\": " + Row("KEMMET_NAME", 1) +
                                         ", \"ovela\": " + Row("OVELA_NAME", 0) + "}");
    engine::LogCapture log;
    ASSERT_TRUE(Characters::LoadFile());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"order\" values"));
    EXPECT_EQ(Characters::characterOrder(),
              (std::vector<Runner>{Runner::ovela, Runner::yuv, Runner::kemmet}));
}

TEST_F(CharactersLoaderTest, AResourceWithoutUsableRunnersLeavesTheTablesAsTheyWere) {
    WriteResource("Characters/data", "{\"ovela\": " + Row("OVELA_NAME", 0) + "}");
    ASSERT_TRUE(Characters::LoadFile());

    // An empty object and one whose only row is unusable are well-formed JSON, but they count as
    // failures too, since an empty roster would replace a working one.
    for (std::string text : {std::string(""), std::string("[1]"), std::string("{}"),
                             "{\"nobody\": " + Row("OVELA_NAME", 0) + "}"}) {
        WriteResource("Characters/data", text);
        engine::LogCapture log;
        EXPECT_FALSE(Characters::LoadFile()) << text;
        // At least one error is asked for and not exactly one, so a skipped row and the failed
        // load may each log their own.
        EXPECT_GE(log.Count(LogLevel::Error), 1) << text;
        EXPECT_EQ(Characters::characterOrder(), std::vector<Runner>{Runner::ovela}) << text;
    }
    RemoveResource("Characters/data");
    EXPECT_FALSE(Characters::LoadFile());
    EXPECT_NE(Characters::Find(Runner::ovela), nullptr);
}

}  // namespace
