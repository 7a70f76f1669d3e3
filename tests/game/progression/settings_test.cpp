/*
 * Follows the sound volume between the stored "OPTION_SOUND" preference, the Settings singleton
 * and the global audio listener. Each test has its own preference folder and starts with the
 * singletons reset, so the first use of Settings reads the preference. Resetting the singletons
 * again forces another read, and Restart also drops the preferences held in memory. Several tests
 * first set the listener to some other volume, so a match afterwards shows that Settings applied
 * its own.
 */
#include "game/progression/settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/player_prefs.h"

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-settings-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so the folder's path can be
        // taken from it only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefsFolder = pattern;
        engine::PlayerPrefs::SetStoragePath(prefsFolder);
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        engine::Singletons::ResetAll();
        engine::PlayerPrefs::SetStoragePath({});
        std::error_code ignored;
        std::filesystem::remove_all(prefsFolder, ignored);
    }

    // A new process: the preference file stays, everything in memory is gone.
    static void Restart() {
        // Saving comes first: the reset drops the values in memory, and a value not yet written to
        // the file would be lost with them.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::ResetForTests();
        engine::Singletons::ResetAll();
    }

    std::filesystem::path prefsFolder;
    engine::World world;
};

TEST_F(SettingsTest, FreshInstallPlaysAtFullVolume) {
    engine::AudioListener::SetVolume(0.3f);
    world.CreateGameObject("settings")->AddComponent<Settings>();
    EXPECT_EQ(Settings::optionSound(), 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    // Reading the default does not store it; only the setter writes the key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("OPTION_SOUND"));
}

TEST_F(SettingsTest, SliderValueIsStoredAppliedAndUsedByTheNextStart) {
    Settings::SetOptionSound(0.25f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("OPTION_SOUND", -1.0f), 0.25f);

    Restart();
    engine::AudioListener::SetVolume(1.0f);
    EXPECT_EQ(Settings::optionSound(), 0.25f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.25f);
}

TEST_F(SettingsTest, PreferenceIsReadOncePerProcess) {
    EXPECT_EQ(Settings::optionSound(), 1.0f);
    engine::PlayerPrefs::SetFloat("OPTION_SOUND", 0.5f);  // written behind the component's back
    EXPECT_EQ(Settings::optionSound(), 1.0f);
    engine::Singletons::ResetAll();
    EXPECT_EQ(Settings::optionSound(), 0.5f);
}

TEST_F(SettingsTest, StoredVolumeOutsideTheRangeIsClampedWhenApplied) {
    struct Case {
        float stored, applied;
    };
    // Infinity clamps like any value that is too large, while NaN, which has no nearest bound,
    // falls back to full volume.
    const Case cases[] = {{7.0f, 1.0f},
                          {-0.5f, 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetFloat("OPTION_SOUND", c.stored);
        engine::Singletons::ResetAll();
        engine::AudioListener::SetVolume(0.5f);
        // A new capture for each case, so a warning from the case before cannot satisfy the check
        // below.
        engine::LogCapture log;
        EXPECT_EQ(Settings::optionSound(), c.applied) << c.stored;
        EXPECT_EQ(engine::AudioListener::volume(), c.applied) << c.stored;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OPTION_SOUND")) << c.stored;
    }
}

TEST_F(SettingsTest, SetterClampsWhatItStores) {
    Settings::SetOptionSound(1.5f);
    EXPECT_EQ(Settings::optionSound(), 1.0f);
    // The fallback of -1 lies outside 0 to 1, so a missing key cannot pass for a stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("OPTION_SOUND", -1.0f), 1.0f);
    Settings::SetOptionSound(-2.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("OPTION_SOUND", -1.0f), 0.0f);
}

TEST_F(SettingsTest, ComponentAppliesTheLoadedVolumeToTheWorldItWakesIn) {
    Settings::SetOptionSound(0.4f);
    engine::AudioListener::SetVolume(1.0f);  // e.g. a world made after the load
    world.CreateGameObject("settings")->AddComponent<Settings>();
    EXPECT_EQ(engine::AudioListener::volume(), 0.4f);
}

}  // namespace
