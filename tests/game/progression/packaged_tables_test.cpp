// The shipped design tables, read through the real loaders: clean, complete, and holding what the shop, the
// power-up placement, the profile and the reward record rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"

namespace {

using engine::LogLevel;
using Runner = Characters::CharacterType;

// Loads the tables once for the whole suite and keeps the outcome in static members, as
// SetUpTestSuite runs before any fixture object exists. The tests only read the tables, so their
// order does not matter.
class PackagedTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        Strings::ResetForTests();
        // Has to exist before the texts and tables load, or their messages would be missed.
        engine::LogCapture log;
        Strings::SetLanguage("english");
        // The chain stops at the first loader that fails and leaves the later tables unread, so
        // one failure here can make many of the tests fail.
        loaded_ = Upgrades::LoadFile() && Characters::LoadFile() && CharacterThemes::LoadFile() &&
                  MotoDatas::Load();
        for (const engine::LogEntry& entry : log.entries()) {
            // Copied out because the capture ends with this function. Keeping the messages lets a
            // failed comparison print them.
            if (entry.level != LogLevel::Info) problems_.push_back(entry.message);
        }
    }
    static void TearDownTestSuite() {
        Strings::ResetForTests();
        // Clears the folder again, so that suites run later in the same program do not read the
        // shipped files by accident.
        engine::Resources::SetFolder({});
    }

    // Fails both for a key that was never set and for a key that has no English text.
    static void ExpectText(LanguageKey key, const std::string& where) {
        EXPECT_NE(key, LanguageKey::NULL_) << where;
        EXPECT_FALSE(Strings::Get(key).empty()) << where << ": " << engine::EnumName(key);
    }

    static inline bool loaded_ = false;
    static inline std::vector<std::string> problems_;
};

// Both checks are needed: a loader can skip a broken entry, log an error and still return true.
TEST_F(PackagedTablesTest, LoadWithoutAWarning) {
    EXPECT_TRUE(loaded_);
    EXPECT_EQ(problems_, std::vector<std::string>{});
}

TEST_F(PackagedTablesTest, EveryUpgradeTheShopSellsHasIncreasingPricesAndADurationPerTier) {
    for (PropType type :
         {PropType::flypack, PropType::coinmagnet, PropType::doubleMultiplier, PropType::hhelmet}) {
        const std::string where(engine::EnumName(type));
        const Upgrade* row = Upgrades::Find(type);
        ASSERT_NE(row, nullptr) << where;
        // Tier 0 comes with the game, so with fewer than two tiers there would be nothing to sell.
        ASSERT_GE(row->numberOfTiers, 2) << where;
        const auto tiers = static_cast<std::size_t>(row->numberOfTiers);
        // Tier 0 is owned from the start; tiers 1 to n - 1 are bought, and every owned tier has a duration.
        EXPECT_EQ(row->pricesRaw.size(), tiers) << where;
        // An ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(row->durations.size(), tiers) << where;
        EXPECT_GT(row->durations.front(), 0.0f) << where;
        // Equal neighbours pass here, so a tier may last as long as the one before it but not
        // shorter. Prices are held to a strict rise below.
        EXPECT_TRUE(std::is_sorted(row->durations.begin(), row->durations.end())) << where;
        // Starting from 0 also makes the first price positive. Prices of 500, 1200 and 3000 pass;
        // 500 and 500 fail at tier 2.
        int previous = 0;
        for (int tier = 1; tier < row->numberOfTiers; ++tier) {
            const int price = row->getPrice(tier, {});
            EXPECT_GT(price, previous) << where << " tier " << tier;
            previous = price;
        }
        // The first upgrade is within a few early runs of 100 to 400 coins.
        EXPECT_LE(row->getPrice(1, {}), 1000) << where;
        ExpectText(row->name, where);
        ExpectText(row->description, where);
    }
    // These items have no tiers, and their single price is read as tier 0.
    for (PropType type : {PropType::chest, PropType::scorebooster, PropType::headstart2000,
                          PropType::skiptask1, PropType::skiptask2, PropType::skiptask3}) {
        const std::string where(engine::EnumName(type));
        const Upgrade* row = Upgrades::Find(type);
        ASSERT_NE(row, nullptr) << where;
        EXPECT_EQ(row->numberOfTiers, 0) << where;
        EXPECT_GT(row->getPrice(0, {}), 0) << where;
        ExpectText(row->GetName(), where);
    }
}

TEST_F(PackagedTablesTest, PowerUpsPlacedOnTheTrackAndTimedByTheRunHaveTheirValues) {
    for (PropType type : {PropType::doubleMultiplier, PropType::flypack, PropType::coinmagnet,
                          PropType::hhelmet, PropType::gem, PropType::chest, PropType::springJump}) {
        const Upgrade* row = Upgrades::Find(type);
        ASSERT_NE(row, nullptr) << engine::EnumName(type);
        EXPECT_GT(row->spawnProbability, 0) << engine::EnumName(type);
        EXPECT_GT(row->minimumMeters, 0) << engine::EnumName(type);
    }
    for (PropType type : {PropType::headstart, PropType::headstart2000}) {
        const Upgrade* row = Upgrades::Find(type);
        ASSERT_NE(row, nullptr) << engine::EnumName(type);
        // An ASSERT, because durations[0] is read next.
        ASSERT_EQ(row->durations.size(), 1u) << engine::EnumName(type);
        // The flight needs time beyond its 1.5 s take-off and a speed to cover the distance with.
        EXPECT_GT(row->durations[0], 1.5f) << engine::EnumName(type);
        EXPECT_GT(row->speed, 0.0f) << engine::EnumName(type);
    }
}

TEST_F(PackagedTablesTest, EveryTextKeyOfTheTablesHasText) {
    for (const auto& [type, row] : Upgrades::upgrades()) {
        const std::string where(engine::EnumName(type));
        ExpectText(row.name, where);
        // These three texts are optional: NULL_ means that the row has none, but a key that is set
        // must have text. The name has no such exception.
        for (LanguageKey key : {row.nameTwoLines, row.description, row.mysteryBoxDescription}) {
            if (key != LanguageKey::NULL_) ExpectText(key, where);
        }
    }
    for (const auto& [runner, row] : Characters::characterData())
        ExpectText(row.name, std::string(engine::EnumName(runner)));
    for (const auto& [runner, outfits] : CharacterThemes::characterCustomThemes()) {
        for (const CharacterTheme& outfit : outfits) {
            ExpectText(outfit.title, std::string(engine::EnumName(runner)));
            ExpectText(outfit.unlockDescription, std::string(engine::EnumName(runner)));
        }
    }
}

TEST_F(PackagedTablesTest, EveryRunnerIsInTheOrderOnceAndCanBeHad) {
    // Built from the enum, so a runner added there fails this test until it has both a table row
    // and a place in the order.
    std::vector<Runner> expected;
    for (Runner runner : engine::EnumValues<Runner>()) {
        if (runner != Runner::none) expected.push_back(runner);
    }
    ASSERT_EQ(Characters::characterData().size(), expected.size());
    const std::vector<Runner>& order = Characters::characterOrder();
    ASSERT_EQ(order.size(), expected.size());
    // This form of is_permutation takes no end for the second range and relies on the equal sizes
    // asserted above. With the sizes equal, each runner appears exactly once.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), expected.begin()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Characters::Model& row = Characters::characterData().at(order[i]);
        // The position is stored twice, in the list and in the row, and the two must agree: the
        // third runner in the list has order 2.
        EXPECT_EQ(row.order, static_cast<int>(i)) << engine::EnumName(order[i]);
        EXPECT_FALSE(row.modelName.empty()) << engine::EnumName(order[i]);
        // A free runner needs no price, so the checks below apply only to runners that are sold.
        if (row.unlockType == Characters::UnlockType::free) continue;
        // The shop sells runners for coins or keys; nothing in the game hands out runner symbols.
        EXPECT_TRUE(row.unlockType == Characters::UnlockType::coins ||
                    row.unlockType == Characters::UnlockType::keys)
            << engine::EnumName(order[i]);
        EXPECT_GT(row.Price, 0) << engine::EnumName(order[i]);
    }
    // A fresh profile plays the first runner, which it owns.
    EXPECT_EQ(order.front(), Runner::ovela);
    EXPECT_EQ(Characters::Find(Runner::ovela)->unlockType, Characters::UnlockType::free);
}

TEST_F(PackagedTablesTest, EveryRunnerHasOutfitsForSale) {
    for (Runner runner : Characters::characterOrder()) {
        const std::vector<CharacterTheme>* outfits = CharacterThemes::TryGetCustomThemesForChar(runner);
        // An ASSERT, because the list is dereferenced next.
        ASSERT_NE(outfits, nullptr) << engine::EnumName(runner);
        EXPECT_FALSE(outfits->empty()) << engine::EnumName(runner);
        for (const CharacterTheme& outfit : *outfits) {
            EXPECT_TRUE(outfit.unlockType == Characters::UnlockType::coins ||
                        outfit.unlockType == Characters::UnlockType::keys)
                << engine::EnumName(runner);
            EXPECT_GT(outfit.price, 0) << engine::EnumName(runner);
            // An alpha of 0 would make the button's background fully transparent.
            EXPECT_NE(outfit.buttonBgColor.a, 0) << engine::EnumName(runner);
        }
    }
}

TEST_F(PackagedTablesTest, TheRideOrderListsEveryRideOnceStartingWithAFreeOne) {
    const std::vector<std::string>& order = MotoDatas::orders();
    ASSERT_GE(order.size(), 2u);
    // A set drops repeats, so equal sizes mean no ride is listed twice: Scooter, Comet, Comet
    // gives 2 against 3. Together with the equal ride count and the lookups in the loop, this
    // shows that no ride is left out.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(order.size(), MotoDatas::motos().size());
    for (const std::string& name : order) {
        const MotoData* ride = MotoDatas::Find(name);
        ASSERT_NE(ride, nullptr) << name;
        EXPECT_EQ(ride->name, name);
        // Names are unique by now, so comparing with the front picks out the first entry alone.
        // That ride must be free, and every later one must cost something.
        if (name == order.front()) {
            EXPECT_EQ(ride->unlockType, MotoData::UnlockType::free);
        } else {
            EXPECT_NE(ride->unlockType, MotoData::UnlockType::free) << name;
            EXPECT_GT(ride->price, 0) << name;
        }
    }
}

}  // namespace
