// The save file's salt comes from the settings resource, is checked, and never reaches the log.
#include "game/progression/profile_salt.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"

namespace {

class ProfileSaltTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("zarvo-salt-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Settings");
        engine::Singletons::ResetAll();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetConsoleEnabled(true);
        // The resource folder is reset before the directory is deleted, so later tests do not look
        // for their settings in a removed path.
        engine::Resources::SetFolder({});
        engine::Singletons::ResetAll();
        std::filesystem::remove_all(folder_);
    }
    void UseSecrets(const std::string& json) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the folder is put to use. The text is written as it is, which lets tests pass
        // broken JSON.
        std::ofstream(folder_ / "Settings" / "secrets.json") << json;
        engine::Resources::SetFolder(folder_);
    }

    std::filesystem::path folder_;
    engine::LogCapture log_;
};

// UseSecrets() is deliberately not called, so the salt comes from the packaged settings and not
// from the temporary folder.
TEST_F(ProfileSaltTest, ThePackagedSettingsHoldAValidSalt) {
    const auto& salt = ProfileSalt::Get();
    ASSERT_TRUE(salt.has_value());
    EXPECT_TRUE(ProfileSalt::IsValid(*salt));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(ProfileSaltTest, AMalformedSaltIsRefusedWithoutBeingLogged) {
    // A salt has 51 characters. The first two miss that by one in each direction; the third has
    // the right length, so only the dash can make it fail.
    const std::vector<std::string> bad = {
        "Ab3dEf6hIj9lMn2pQr5tUv8xYz1BcDe4GhIk7MnOp0RsTu3WxY",    // 50 characters
        "Ab3dEf6hIj9lMn2pQr5tUv8xYz1BcDe4GhIk7MnOp0RsTu3WxYz1",  // 52
        "Ab3dEf6hIj9lMn2pQr5tUv8xYz1BcDe4GhIk7MnOp0RsTu3Wx-z",   // not a letter or digit
    };
    for (const std::string& salt : bad) {
        SCOPED_TRACE(salt);
        // The singletons are reset and the log is cleared for each case. Without that, an earlier
        // result or an earlier error could satisfy the checks.
        engine::Singletons::ResetAll();
        log_.Clear();
        UseSecrets("{\"profileSalt\": \"" + salt + "\"}");
        EXPECT_FALSE(ProfileSalt::Get().has_value());
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "profileSalt"));
        // The error may name the setting but must not repeat its value, even when that value is
        // refused.
        EXPECT_FALSE(log_.Contains(salt));
    }
}

TEST_F(ProfileSaltTest, MissingOrMalformedSettingsGiveNoSalt) {
    // In turn: the key is absent, the root is an array, the value is a number and not a string,
    // and the text does not parse.
    for (const std::string& json : {std::string("{}"), std::string("[1]"),
                                    std::string("{\"profileSalt\": 5}"), std::string("not json")}) {
        SCOPED_TRACE(json);
        engine::Singletons::ResetAll();
        UseSecrets(json);
        EXPECT_FALSE(ProfileSalt::Get().has_value());
    }
    engine::Singletons::ResetAll();
    // The loop above leaves its last file behind, so it has to go before the case of a missing
    // file can be tested.
    std::filesystem::remove(folder_ / "Settings" / "secrets.json");
    engine::Resources::SetFolder(folder_);
    EXPECT_FALSE(ProfileSalt::Get().has_value());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "missing"));
}

}  // namespace
