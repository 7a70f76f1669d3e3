// The shipped prize tables and symbol weights, read through the real loaders: clean, and able to give a
// prize from every box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"

namespace {

// Loads the real character and chest resources once for the whole suite, then checks the resulting
// static tables without changing them. Log entries above or below Info level are kept during
// loading, so one test can demand a load without complaints while the others look at the contents.
// The checks hold for whatever numbers the tables carry: they test ranges, order between boxes and
// agreement with the character data, not exact prizes.
class BoxesPackagedTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        // The capture has to exist before the loaders run and ends with this function, so the
        // messages are copied into problems_ for the tests to read.
        engine::LogCapture log;
        // Characters load first, and && skips the chest tables if that fails; loaded_ is true only
        // when both succeed.
        loaded_ = Characters::LoadFile() && Chest::LoadFile();
        for (const engine::LogEntry& entry : log.entries()) {
            if (entry.level != engine::LogLevel::Info) problems_.push_back(entry.message);
        }
    }
    static void TearDownTestSuite() { engine::Resources::SetFolder({}); }

    // Static because SetUpTestSuite has no fixture object, and GoogleTest builds a fresh one for
    // each test.
    static inline bool loaded_ = false;
    static inline std::vector<std::string> problems_;
};

TEST_F(BoxesPackagedTablesTest, LoadWithoutAWarning) {
    EXPECT_TRUE(loaded_);
    EXPECT_EQ(problems_, std::vector<std::string>{});
}

TEST_F(BoxesPackagedTablesTest, EveryBoxHasPrizesOfPositiveWeightThatPayOut) {
    // The loop indexes the tables by box type, so a wrong count must stop the test before an index
    // runs past the end.
    ASSERT_EQ(Chest::prizeTables().size(), engine::EnumCount<Chest::Type>());
    for (const Chest::Type box : engine::EnumValues<Chest::Type>()) {
        const auto& table = Chest::prizeTables()[static_cast<std::size_t>(box)];
        const std::string where(engine::EnumName(box));
        EXPECT_GE(table.size(), 3u) << where;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Chest::PrizeEntry& prize = table[i];
            const std::string row = where + " row " + std::to_string(i);
            EXPECT_GT(prize.weight, 0.0f) << row;
            EXPECT_GE(prize.min, 1) << row;
            // With min 1 and max 2 a row pays exactly 1. A max equal to min would leave no whole
            // number in the range.
            EXPECT_GT(prize.max, prize.min) << row << ": the maximum is excluded";
            switch (prize.itemType) {
                case CelebrationRewardType::coins:
                case CelebrationRewardType::keys:
                    EXPECT_EQ(prize.propType, PropType::_notset) << row;
                    break;
                case CelebrationRewardType::powerup:
                    EXPECT_TRUE(prize.propType == PropType::headstart2000 ||
                                prize.propType == PropType::scorebooster)
                        << row;
                    break;
                default:
                    ADD_FAILURE() << row << " gives " << engine::EnumName(prize.itemType);
            }
        }
    }
}

TEST_F(BoxesPackagedTablesTest, TheBiggerBoxesPayMore) {
    // The weighted mean coin prize of a box, over its coin rows.
    const auto meanCoins = [](Chest::Type box) {
        double weighted = 0.0;
        double weights = 0.0;
        for (const Chest::PrizeEntry& prize : Chest::prizeTables()[static_cast<std::size_t>(box)]) {
            // Key and booster rows are left out of both sums, so the result is the mean of a coin
            // prize and says nothing about how often coins come.
            if (prize.itemType != CelebrationRewardType::coins) continue;
            // The maximum is excluded, so a row pays min to max - 1, with the mean halfway
            // between: 10 to 20 pays 10 to 19, and (10 + 20 - 1) / 2.0 is 14.5. Dividing by 2.0
            // keeps the half.
            weighted += prize.weight * (prize.min + prize.max - 1) / 2.0;
            weights += prize.weight;
        }
        // A box without coin rows has a weight sum of 0 and counts as a mean of 0 instead of
        // dividing by it.
        return weights > 0 ? weighted / weights : 0.0;
    };
    EXPECT_LT(meanCoins(Chest::Type::Mini), meanCoins(Chest::Type::Normal));
    EXPECT_LT(meanCoins(Chest::Type::Normal), meanCoins(Chest::Type::Super));
}

TEST_F(BoxesPackagedTablesTest, SymbolWeightsArePositiveAndCoverExactlyTheRunnersUnlockedBySymbols) {
    std::vector<Characters::CharacterType> bySymbols;
    for (const auto& [runner, row] : Characters::characterData()) {
        if (row.unlockType == Characters::UnlockType::symbols) bySymbols.push_back(runner);
    }
    std::vector<Characters::CharacterType> weighted;
    for (const auto& [runner, weight] : Chest::characterSymbolWeight()) {
        EXPECT_GT(weight, 0) << engine::EnumName(runner);
        weighted.push_back(runner);
    }
    // Only this list is sorted, so the comparison relies on characterData() being walked in
    // ascending runner order. Equal vectors mean that no runner is missing and none is extra.
    std::sort(weighted.begin(), weighted.end());
    EXPECT_EQ(weighted, bySymbols);
}

}  // namespace
