/*
 * Checks how an Upgrade works out its price and display name, and how Upgrades::LoadFile turns the
 * "Text/Upgrades" resource into a table searched by PropType. A price is the tier's base price
 * plus a fixed amount for each story set reached, with the set taken from an argument or from an
 * installed source. The loader tests write the resource through a fixture, load it, then look at
 * the table and the captured log. A broken row costs just that row, while a broken resource leaves
 * the previous table in place. The price source, string language and resource folder are shared
 * state, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "game/progression/upgrade.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"
#include "resource_folder_fixture.h"

namespace {

using engine::LogLevel;

// Despite its name, levelPriceMultiplyer is added once per set reached rather than multiplied into
// the price.
Upgrade PricedUpgrade(std::vector<std::int32_t> prices, std::int32_t perSet) {
    Upgrade upgrade;
    upgrade.pricesRaw = std::move(prices);
    upgrade.levelPriceMultiplyer = perSet;
    return upgrade;
}

TEST(UpgradePrice, AddsThePerSetPriceForEveryStorySetReachedAndRefusesTiersOutsideThePrices) {
    const Upgrade upgrade = PricedUpgrade({100, 200, 400}, 50);
    struct Case {
        int tier;
        int currentTaskSet;
        int storyCount;
        std::int32_t price;
    };
    // Tier 2 at set 3 costs 400 + 3 * 50 = 550. The set is held between 0 and the story count: set
    // 12 of 5 counts as 5 and gives 650, set -1 counts as 0, and a story count of 0 leaves the
    // base 400. Tiers 3 and -1 have no entry in the price list, so they return -1.
    const Case cases[] = {
        {0, 0, 5, 100},  {1, 0, 5, 200},  {2, 0, 5, 400}, {2, 3, 5, 550},  // story sets raise the price
        {2, 5, 5, 650},  {2, 12, 5, 650},  // repeatable sets count as the story count
        {2, -1, 5, 400},                   // before the first set
        {2, 3, 0, 400},  {3, 0, 5, -1},   {-1, 0, 5, -1},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(upgrade.getPrice(c.tier, {c.currentTaskSet, c.storyCount}), c.price)
            << "tier " << c.tier << " at set " << c.currentTaskSet << " of " << c.storyCount;
        // The -1 result is paired with exactly one warning; a valid price logs none.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.price < 0 ? 1 : 0) << "tier " << c.tier;
    }
}

TEST(UpgradePrice, WithoutPricesWarnsAndIsNotForSale) {
    engine::LogCapture log;
    EXPECT_EQ(Upgrade{}.getPrice(0, {}), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Prices is not initialized"));
}

TEST(UpgradePrice, AHugeTablePriceStaysAtTheLargestPriceInsteadOfWrapping) {
    // The sum would be the maximum - 10 + 4 * 1000, which does not fit in 32 bits. Wrapping would
    // turn it into a negative price, which callers could mistake for the -1 of an upgrade not for
    // sale.
    const Upgrade upgrade = PricedUpgrade({std::numeric_limits<std::int32_t>::max() - 10}, 1000);
    EXPECT_EQ(upgrade.getPrice(0, {4, 5}), std::numeric_limits<std::int32_t>::max());
}

TEST(UpgradePrice, ReadsTheMissionSetFromTheInstalledSource) {
    const Upgrade upgrade = PricedUpgrade({100, 200, 400}, 50);
    EXPECT_EQ(upgrade.getPrice(2), 400);  // no source: base prices
    // From here the one-argument getPrice asks this function for set 3 of 5, so the result matches
    // the 550 of the explicit form.
    Upgrade::SetPriceLevelSource([] { return Upgrade::PriceLevel{3, 5}; });
    EXPECT_EQ(upgrade.getPrice(2), 550);
    // The source is static and would outlive this test, so it is removed again; the last check
    // shows that prices fall back to the base.
    Upgrade::SetPriceLevelSource(nullptr);
    EXPECT_EQ(upgrade.getPrice(2), 400);
}

TEST(UpgradeName, UsesTheTwoLineNameOnlyWhenItHasText) {
    // The folder is set before the language is chosen, so that the strings come from the real
    // assets. Whether a key has text decides which name GetName returns.
    engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
    Strings::ResetForTests();
    Strings::SetLanguage("english");
    Upgrade upgrade;
    upgrade.name = LanguageKey::UPGRADES_MEGAHEADSTART;
    EXPECT_EQ(upgrade.GetName(), LanguageKey::UPGRADES_MEGAHEADSTART);  // NULL has no text
    upgrade.nameTwoLines = LanguageKey::UPGRADES_MEGAHEADSTART_TWO_LINES;
    EXPECT_EQ(upgrade.GetName(), LanguageKey::UPGRADES_MEGAHEADSTART_TWO_LINES);
    // Both the strings and the folder are static state, and later tests must not inherit the real
    // assets.
    Strings::ResetForTests();
    engine::Resources::SetFolder({});
}

class UpgradesLoaderTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    // Builds one JSON object with the rows in the given order. Keys are quoted here but values are
    // inserted as they stand, so the caller decides what a row is: the loader expects a JSON
    // string that itself contains an object, which is why most rows go through Quote.
    void WriteUpgrades(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string text = "{";
        for (const auto& [key, value] : rows) {
            // The text holds just the opening brace before the first row, so a longer text means a
            // separator is needed.
            if (text.size() > 1) text += ",\n";
            text += Quote(key) + ": " + value;
        }
        WriteResource("Text/Upgrades", text + "}");
    }
};

TEST_F(UpgradesLoaderTest, ReadsEveryMemberOfARow) {
    // Lists are written as one text with dashes between the items, and speed and landSpeed are
    // numbers in quotes, while the remaining numbers are plain JSON integers.
    WriteUpgrades(
        {{"flypack", Quote(R"({"name": "UPGRADES_JETPACK", "nameTwoLines": "UPGRADES_MEGAHEADSTART_TWO_LINES",
        "description": "UPGRADES_JETPACK_DESCRIPTION", "mysteryBoxDescription": "UPGRADES_HEADSTART_DESCRIPTION_MYSTERY",
        "numberOfTiers": 3, "durations": "8-9.5-11", "speed": "2000.5", "landSpeed": "40",
        "spawnProbability": 15, "minimumMeters": 700, "coinmagnetRange": 3, "pricesRaw": "0-500-1200",
        "levelPriceMultiplyer": 25, "iconName": "powerup_jetpack", "weight": 9})")},
         {"gem", Quote(R"({"durations": "", "pricesRaw": ""})")}});
    engine::LogCapture log;
    ASSERT_TRUE(Upgrades::LoadFile());
    // A clean log shows that each member name in the row is known to the loader, since an unknown
    // one would warn.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    const Upgrade* jetpack = Upgrades::Find(PropType::flypack);
    ASSERT_NE(jetpack, nullptr);
    EXPECT_EQ(jetpack->name, LanguageKey::UPGRADES_JETPACK);
    EXPECT_EQ(jetpack->nameTwoLines, LanguageKey::UPGRADES_MEGAHEADSTART_TWO_LINES);
    EXPECT_EQ(jetpack->description, LanguageKey::UPGRADES_JETPACK_DESCRIPTION);
    EXPECT_EQ(jetpack->mysteryBoxDescription, LanguageKey::UPGRADES_HEADSTART_DESCRIPTION_MYSTERY);
    EXPECT_EQ(jetpack->numberOfTiers, 3);
    EXPECT_EQ(jetpack->durations, (std::vector<float>{8.0f, 9.5f, 11.0f}));
    EXPECT_FLOAT_EQ(jetpack->speed, 2000.5f);
    EXPECT_FLOAT_EQ(jetpack->landSpeed, 40.0f);
    EXPECT_EQ(jetpack->spawnProbability, 15);
    EXPECT_EQ(jetpack->minimumMeters, 700);
    EXPECT_EQ(jetpack->coinmagnetRange, 3);
    EXPECT_EQ(jetpack->pricesRaw, (std::vector<std::int32_t>{0, 500, 1200}));
    EXPECT_EQ(jetpack->levelPriceMultiplyer, 25);
    EXPECT_EQ(jetpack->iconName, "powerup_jetpack");
    EXPECT_EQ(jetpack->weight, 9);

    // Empty list texts give no lists; absent members stay at zero.
    const Upgrade* gem = Upgrades::Find(PropType::gem);
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->durations.empty());
    EXPECT_TRUE(gem->pricesRaw.empty());
    EXPECT_EQ(gem->name, LanguageKey::NULL_);
    EXPECT_EQ(gem->spawnProbability, 0);
}

TEST_F(UpgradesLoaderTest, SkipsEachBrokenRowWithAnErrorNamingItAndLoadsTheRest) {
    // Good rows stand first and last, so loading has to carry on past the failures. Each bad row
    // breaks in its own way: for example "9--10" has an empty item between its dashes, 2.5 is a
    // fraction where a whole number is needed, 4294967296 is 2^32 and does not fit in 32 bits, and
    // the coinmagnet text lacks its closing brace.
    WriteUpgrades({
        {"hhelmet", Quote(R"({"name": "UPGRADES_HOVERBOARD", "pricesRaw": "0-500"})")},
        {"rocket", Quote(R"({"name": "UPGRADES_JETPACK"})")},
        {"flypack", R"({"name": "UPGRADES_JETPACK"})"},  // a row object, not JSON text
        {"coinmagnet", Quote(R"({"name": "UPGRADES_COIN_MAGNET")")},
        {"doubleMultiplier", Quote(R"({"name": "NO_SUCH_KEY"})")},
        {"headstart", Quote(R"({"numberOfTiers": 2.5})")},
        {"headstart2000", Quote(R"({"durations": "9--10"})")},
        {"scorebooster", Quote(R"({"pricesRaw": "750-x"})")},
        {"chest", Quote(R"({"speed": "fast"})")},
        {"skiptask1", Quote(R"({"minimumMeters": 4294967296})")},
        {"skiptask2", Quote(R"({"iconName": 7})")},
        {"skiptask3", Quote(R"(["not", "an", "object"])")},
        {"gem", Quote(R"({"name": "UPGRADES_KEY", "pricesRaw": "0"})")},
    });
    engine::LogCapture log;
    // Broken rows do not make the load fail; the result is false only when the resource as a whole
    // cannot be used.
    ASSERT_TRUE(Upgrades::LoadFile());

    // Of the 13 rows written, 11 are broken, which leaves hhelmet and gem and gives one error per
    // skipped row.
    ASSERT_EQ(Upgrades::upgrades().size(), 2u);
    ASSERT_NE(Upgrades::Find(PropType::hhelmet), nullptr);
    EXPECT_EQ(Upgrades::Find(PropType::hhelmet)->pricesRaw, (std::vector<std::int32_t>{0, 500}));
    ASSERT_NE(Upgrades::Find(PropType::gem), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 11);
    for (const char* key :
         {"rocket", "flypack", "coinmagnet", "doubleMultiplier", "headstart", "headstart2000", "scorebooster",
          "chest", "skiptask1", "skiptask2", "skiptask3"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Text/Upgrades: row \"") + key + "\" skipped"))
            << key;
    }
    EXPECT_TRUE(log.Contains("NO_SUCH_KEY"));
}

TEST_F(UpgradesLoaderTest, WarnsOfAnUnknownMemberSoAMisspeltPriceDoesNotGoUnseen) {
    // Member names are matched by exact case, so "pricesraw" does not fill pricesRaw. The row
    // still loads, with an empty price list, which getPrice treats as not for sale; the warning is
    // the one sign of the mistake.
    WriteUpgrades({{"chest", Quote(R"({"name": "UPGRADES_MYSTERY_BOX", "pricesraw": "500"})")}});
    engine::LogCapture log;
    ASSERT_TRUE(Upgrades::LoadFile());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown member \"pricesraw\""));
    ASSERT_NE(Upgrades::Find(PropType::chest), nullptr);
    EXPECT_TRUE(Upgrades::Find(PropType::chest)->pricesRaw.empty());
}

TEST_F(UpgradesLoaderTest, AMissingOrMalformedResourceKeepsTheTableItHad) {
    WriteUpgrades({{"gem", Quote(R"({"spawnProbability": 3})")}});
    // Fills the table first, so that the failed loads below have something to preserve.
    ASSERT_TRUE(Upgrades::LoadFile());

    // Empty text, text that is not JSON, and valid JSON whose root is an array instead of an
    // object.
    for (const char* text : {"", "not json", R"(["gem"])"}) {
        WriteResource("Text/Upgrades", text);
        engine::LogCapture log;
        EXPECT_FALSE(Upgrades::LoadFile()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        ASSERT_NE(Upgrades::Find(PropType::gem), nullptr) << text;
    }
    RemoveResource("Text/Upgrades");
    engine::LogCapture log;
    EXPECT_FALSE(Upgrades::LoadFile());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Text/Upgrades\" is missing"));
    // The value from the first load survives all four failures, not just the presence of the row.
    EXPECT_EQ(Upgrades::Find(PropType::gem)->spawnProbability, 3);
}

}  // namespace
