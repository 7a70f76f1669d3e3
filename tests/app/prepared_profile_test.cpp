// --prepared-profile: parsed from the command line and written into the save before the first scene, on
// top of whatever the stored profile holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/prepared_profile.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "game/progression/player_info.h"
#include "tests/app/parse_options.h"
#include "tests/support/temp_folder.h"

namespace {

using AppTesting::Parse;

TEST(PreparedProfileOption, IsAFlagOfItsOwn) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        bool prepared;
    };
    const std::vector<Case> cases = {
        {{}, true, false},
        {{"--prepared-profile"}, true, true},
        {{"--headless", "--prepared-profile", "--frames", "5"}, true, true},
        {{"--prepared-profile=yes"}, false, false},
    };
    for (const Case& c : cases) {
        AppOptions options;
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(Parse(c.args, options), c.accepted) << shown;
        if (c.accepted) {
            EXPECT_EQ(options.preparedProfile, c.prepared) << shown;
        }
    }
}

// The packaged tables and a persistent folder of its own; the profile is read back from the save.
class PreparedProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Files::SetPersistentDataPath(folder.path());
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        engine::Singletons::ResetAll();
        engine::Resources::SetFolder({});
        engine::Files::SetPersistentDataPath({});
        engine::Log::SetConsoleEnabled(true);
    }
    // Drops the profile in memory, so the next use loads it from the save.
    static PlayerInfo& Reloaded() {
        engine::Singletons::ResetAll();
        return PlayerInfo::Instance();
    }
    static AppOptions Prepared() {
        AppOptions options;
        options.preparedProfile = true;
        return options;
    }
    bool SaveWritten() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("playerdata", 0) == 0) return true;
        return false;
    }
    engine::test::TempFolder folder;
};

TEST_F(PreparedProfileTest, TopsUpTheStoredProfileAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::int32_t keys;
        std::int32_t headStarts;
        std::int32_t keysAfter;
        std::int32_t headStartsAfter;
    };
    const std::vector<Case> cases = {
        {"empty", 0, 0, kPreparedKeys, kPreparedHeadStarts},
        {"some", 4, 1, kPreparedKeys, kPreparedHeadStarts},
        {"more than prepared", 25, 7, 25, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        {
            PlayerInfo& stored = Reloaded();
            stored.SetAmountOfCoins(777);
            stored.SetAmountOfKeys(c.keys);
            stored.IncreaseUpgradeAmount(PropType::headstart2000,
                                         c.headStarts - stored.GetUpgradeAmount(PropType::headstart2000));
            stored.SetTutorialCompleted(false);
            stored.SaveIfDirty();
        }
        engine::Singletons::ResetAll();
        PrepareProfile(Prepared());
        const PlayerInfo& profile = Reloaded();
        EXPECT_TRUE(profile.tutorialCompleted());
        EXPECT_EQ(profile.amountOfKeys(), c.keysAfter);
        EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), c.headStartsAfter);
        EXPECT_EQ(profile.amountOfCoins(), 777);
    }
}

TEST_F(PreparedProfileTest, AFreshProfileIsSavedPrepared) {
    PrepareProfile(Prepared());
    ASSERT_TRUE(SaveWritten());
    const PlayerInfo& profile = Reloaded();
    EXPECT_TRUE(profile.tutorialCompleted());
    EXPECT_EQ(profile.amountOfKeys(), kPreparedKeys);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), kPreparedHeadStarts);
}

TEST_F(PreparedProfileTest, WithoutTheOptionNothingIsWritten) {
    PrepareProfile(AppOptions{});
    EXPECT_FALSE(SaveWritten());
}

}  // namespace
