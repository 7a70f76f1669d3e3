// --ads on|off: parsed from the command line and stored as the ads switch before the scene loads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ads_option.h"
#include "app/options.h"
#include "engine/device/ad_client.h"
#include "engine/device/player_prefs.h"
#include "engine/ui/ad_stand_in.h"
#include "tests/app/parse_options.h"
#include "tests/support/temp_folder.h"

namespace {

using AppTesting::Parse;

// `accepted` is the result expected from the parser and `adsOn` the value expected in the options,
// with nullopt for a switch that was not given.
struct ParseCase {
    std::vector<std::string> args;
    bool accepted;
    std::optional<bool> adsOn;
};

TEST(AdsOption, ParsesOnAndOffOnly) {
    const std::vector<ParseCase> cases = {
        {{}, true, std::nullopt},
        {{"--ads", "on"}, true, true},
        {{"--ads", "off"}, true, false},
        {{"--headless", "--ads", "on", "--frames", "5"}, true, true},
        {{"--ads"}, false, std::nullopt},
        {{"--ads", "yes"}, false, std::nullopt},
        {{"--ads", "ON"}, false, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        AppOptions options;
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(Parse(c.args, options), c.accepted) << shown;
        // After a refusal the options are not compared, so the test sets no rule for what a failed
        // parse leaves in them.
        if (c.accepted) {
            EXPECT_EQ(options.adsOn, c.adsOn) << shown;
        }
    }
}

class PrepareAdsTest : public ::testing::Test {
  protected:
    // The storage path and the current ad client are shared by the whole process, so TearDown has
    // to put both back for the tests that follow.
    void SetUp() override { engine::PlayerPrefs::SetStoragePath(folder.path()); }
    void TearDown() override {
        engine::PlayerPrefs::SetStoragePath({});
        engine::AdClient::SetCurrent(nullptr);
    }
    engine::test::TempFolder folder;
};

TEST_F(PrepareAdsTest, StoresTheSwitchAndInstallsTheStandIn) {
    struct Case {
        std::optional<bool> adsOn;
        std::optional<int> stored;  // none: the key stays absent
    };
    // The stored value is the inverse of the option: ads on is kept as 0, ads off as 1, and no
    // option writes no key.
    const std::vector<Case> cases = {{true, 0}, {false, 1}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        // Without this the 1 stored by the second case would still be there in the third, which
        // expects no key.
        engine::PlayerPrefs::DeleteAll();
        engine::AdClient::SetCurrent(nullptr);
        AppOptions options;
        options.adsOn = c.adsOn;
        PrepareAds(options);
        const std::string shown = ::testing::PrintToString(c.adsOn);
        EXPECT_EQ(engine::PlayerPrefs::HasKey("key_no_ads"), c.stored.has_value()) << shown;
        if (c.stored) {
            // The fallback of -1 matches neither stored value, so a missing key cannot pass for a
            // 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("key_no_ads", -1), *c.stored) << shown;
        }
        EXPECT_NE(dynamic_cast<engine::ui::AdStandIn*>(engine::AdClient::Current()), nullptr) << shown;
    }
}

TEST_F(PrepareAdsTest, LeavesAStoredSwitchAloneWithoutTheOption) {
    engine::PlayerPrefs::SetInt("key_no_ads", 0);
    PrepareAds(AppOptions{});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_no_ads", -1), 0);
}

}  // namespace
