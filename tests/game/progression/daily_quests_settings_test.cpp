/*
 * Checks how the daily-quests settings are read from the Settings/services resource and how the
 * script URL is built from the address. The fixture writes that resource as JSON, and
 * DailyQuestsSettings::Get() then reads and validates it, giving nothing when the address or the
 * salt is unusable. The outcome is kept for the process, good or bad, so a test that changes the
 * file must reset the singletons before the change can be seen.
 */
#include "game/progression/daily_quests_settings.h"

#include <gtest/gtest.h>

#include "daily_test_support.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/util/json.h"
#include "resource_folder_fixture.h"

namespace {

using DailyTesting::kSalt;

class DailyQuestsSettingsTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    void SetUp() override {
        ResourceFolderFixture::SetUp();
        // Reset before and after a test, since settings kept from an earlier one would hide the
        // file written here.
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        engine::Singletons::ResetAll();
        ResourceFolderFixture::TearDown();
    }

    void WriteServices(const engine::Json& settings) { WriteResource("Settings/services", settings.dump()); }

    engine::LogCapture log;
};

TEST_F(DailyQuestsSettingsTest, ReadsTheAddressAndSaltOnce) {
    WriteServices({{"dailyQuestsAddress", "https://quests.example.org/daily"}, {"dailyQuestsSalt", kSalt}});
    const auto& settings = DailyQuestsSettings::Get();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->scriptUrl, "https://quests.example.org/daily/pk_dailyquests2.php");
    EXPECT_EQ(settings->salt, kSalt);

    // Read once: a later change of the file is not seen within the process.
    WriteServices({{"dailyQuestsAddress", ""}, {"dailyQuestsSalt", kSalt}});
    EXPECT_TRUE(DailyQuestsSettings::Get());
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(DailyQuestsSettingsTest, AnUnusableServiceIsReportedOnceAndNeverWithTheSalt) {
    const std::string salt(kSalt);
    struct Case {
        const char* name;
        std::optional<engine::Json> settings;
    };
    // The salt has 42 characters. substr(1) leaves 41, and adding "!" restores the length, so that
    // case fails on the character alone.
    const Case cases[] = {
        {"no resource", std::nullopt},
        {"not an object", engine::Json::array()},
        {"no address", engine::Json{{"dailyQuestsSalt", salt}}},
        {"empty address", engine::Json{{"dailyQuestsAddress", ""}, {"dailyQuestsSalt", salt}}},
        {"not http",
         engine::Json{{"dailyQuestsAddress", "ftp://quests.example.org"}, {"dailyQuestsSalt", salt}}},
        {"blank inside",
         engine::Json{{"dailyQuestsAddress", "http://quests example.org"}, {"dailyQuestsSalt", salt}}},
        {"no host", engine::Json{{"dailyQuestsAddress", "https:///daily"}, {"dailyQuestsSalt", salt}}},
        {"short salt",
         engine::Json{{"dailyQuestsAddress", "http://q.example.org"}, {"dailyQuestsSalt", salt.substr(1)}}},
        {"salt with a symbol", engine::Json{{"dailyQuestsAddress", "http://q.example.org"},
                                            {"dailyQuestsSalt", salt.substr(1) + "!"}}},
        {"no salt", engine::Json{{"dailyQuestsAddress", "http://q.example.org"}}},
    };
    for (const Case& c : cases) {
        // Without this reset the first case's failure would be kept, and the later cases would be
        // neither read nor logged.
        engine::Singletons::ResetAll();
        log.Clear();
        if (c.settings) {
            WriteServices(*c.settings);
        } else {
            RemoveResource("Settings/services");
        }
        EXPECT_FALSE(DailyQuestsSettings::Get()) << c.name;
        // The second call must fail silently: a failure is remembered too, so the log still holds
        // one entry.
        EXPECT_FALSE(DailyQuestsSettings::Get()) << c.name;
        ASSERT_EQ(log.entries().size(), 1u) << c.name;
        EXPECT_NE(log.entries()[0].message.find("unreachable"), std::string::npos) << c.name;
        // These 40 characters from index 1 occur in the full salt and in both spoiled ones, so a
        // salt logged in its cut or altered form is caught as well.
        EXPECT_EQ(log.entries()[0].message.find(salt.substr(1, 40)), std::string::npos) << c.name;
    }
}

// The joining slash is added after ":8080" but not doubled after "/q/". The scheme is matched
// without regard to case.
TEST(DailyQuestsAddress, TheScriptFollowsTheAddressWithOneSlash) {
    EXPECT_EQ(DailyQuestsSettings::ScriptUrl("http://127.0.0.1:8080"),
              "http://127.0.0.1:8080/pk_dailyquests2.php");
    EXPECT_EQ(DailyQuestsSettings::ScriptUrl("http://127.0.0.1:8080/q/"),
              "http://127.0.0.1:8080/q/pk_dailyquests2.php");
    EXPECT_TRUE(DailyQuestsSettings::IsValidAddress("HTTPS://Quests.Example.org"));
}

}  // namespace
