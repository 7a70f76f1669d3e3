/*
 * Checks a typed key-value store that lives in memory and is kept in prefs.json. Setting a value
 * changes only the memory, Save writes the file, and after a Restart the next access reads the
 * file again, so most tests go through set, save, restart and get. The store is shared by the
 * whole process, so each test points it at its own temporary folder. The later tests cover files
 * that cannot be read, moved aside or written, where the rule is that neither the damaged file nor
 * the values in memory get lost.
 */
#include "engine/device/player_prefs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "test_support.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Many tests provoke warnings on purpose; they are checked through LogCapture and need not
        // fill the console.
        Log::SetConsoleEnabled(false);
        PlayerPrefs::SetStoragePath(folder.path());
    }
    void TearDown() override {
        // Runs before the folder member is destroyed, so the store no longer points at a folder
        // that is about to go.
        PlayerPrefs::SetStoragePath({});
        Log::SetConsoleEnabled(true);
    }
    // What a new process would see: the in-memory state is gone, the file is read again.
    void Restart() { PlayerPrefs::ResetForTests(); }
    fs::path File() const { return folder / "prefs.json"; }

    test::TempFolder folder;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypesAcrossASaveAndARestart) {
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int, so
    // its negation would have a wider type.
    PlayerPrefs::SetInt("Score", -2147483647 - 1);
    PlayerPrefs::SetInt("OPTION_SOUND", 1);
    // 0.1f has no exact binary or short decimal form, so the exact comparison below shows that
    // saving loses no precision.
    PlayerPrefs::SetFloat("playTime", 0.1f);
    PlayerPrefs::SetFloat("whole", 2.0f);
    // JSON numbers cannot express NaN or infinity, so these two values need a form of their own in
    // the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("GiftNextTimeStr", "638000000000000000");
    PlayerPrefs::SetString("quoted", "a \"b\"\n\xC3\xBC");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("Score"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("OPTION_SOUND"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("playTime"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1), 2.0f);
    // NaN is not equal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("GiftNextTimeStr"), "638000000000000000");
    EXPECT_EQ(PlayerPrefs::GetString("quoted"), "a \"b\"\n\xC3\xBC");
    // A whole float stays a float and a numeric string stays a string.
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
    // The default of -1 differs from anything a conversion of the stored text could give, so it
    // shows that none was attempted.
    EXPECT_EQ(PlayerPrefs::GetInt("GiftNextTimeStr", -1), -1);
}

TEST_F(PlayerPrefsTest, AGetOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "x");

    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "default"), "default");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    // HasKey looks at the name alone, whatever type is stored under it.
    EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetString("i", "now a string");  // a set replaces the type too
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now a string");
}

TEST_F(PlayerPrefsTest, AMissingFileStartsEmptyQuietlyAndSaveCreatesIt) {
    // Two levels of folders are missing, so Save has to create both.
    PlayerPrefs::SetStoragePath(folder / "not" / "yet");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("Score"));
    PlayerPrefs::SetInt("Score", 5);
    EXPECT_FALSE(fs::exists(folder / "not" / "yet" / "prefs.json")) << "written before Save";

    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 5);
    // Covers the first access, the save and the restart: a missing file is the normal first start
    // and deserves no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, DeletionsAreSaved) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    // The second save has to remove the key from the file; had it gone only from memory, the
    // restart would bring it back.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // From top to bottom: an empty file, a cut-off one, a top level that is no object, no known
    // section, a section of the wrong kind, a value of the wrong kind, an int above 2147483647, a
    // null float, and one key stored under two types.
    const char* damaged[] = {
        "",
        "{\"int\": {\"Score\": 3",
        "[1, 2]",
        "{\"other\": {}}",
        "{\"int\": []}",
        "{\"int\": {\"Score\": \"three\"}}",
        "{\"int\": {\"Score\": 3000000000}}",
        "{\"float\": {\"playTime\": null}}",
        "{\"int\": {\"k\": 1}, \"string\": {\"k\": \"x\"}}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Frees the name for this round's copy; with the earlier one still there, the new copy
        // would get a numbered name.
        fs::remove(folder / "prefs.json.bad");
        WriteFile(File(), text);
        Restart();
        LogCapture log;

        // This first access after the restart is what reads the file, so it has to come before the
        // checks of the log and the moved file.
        EXPECT_FALSE(PlayerPrefs::HasKey("Score"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayerPrefs: could not read " + File().string() + ": "));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "; starting empty"));
        EXPECT_EQ(ReadFile(folder / "prefs.json.bad"), text);
        // The file was moved, not copied, so the next save starts from a clean name.
        EXPECT_FALSE(fs::exists(File()));
    }
}

TEST_F(PlayerPrefsTest, ANewStoreAfterDamageSavesAndLeavesEveryDamagedCopy) {
    WriteFile(File(), "first damage");
    Restart();
    // Setting a value reads the file first, which moves the damaged one aside before Save writes a
    // new one.
    PlayerPrefs::SetInt("Score", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    WriteFile(File(), "second damage");
    Restart();
    PlayerPrefs::SetInt("Score", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 2);
    EXPECT_EQ(ReadFile(folder / "prefs.json.bad"), "first damage");
    EXPECT_EQ(ReadFile(folder / "prefs.json.bad.1"), "second damage");
}

// When the damaged file cannot be moved aside, it is the only copy: a save must not replace it.
TEST_F(PlayerPrefsTest, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Permission bits do not hold root back, so the folder below would stay writable in a
    // privileged run.
    test::RunUnprivileged([] {
        test::TempFolder own;
        PlayerPrefs::SetStoragePath(own.path());
        const fs::path file = own / "prefs.json";
        WriteFile(file, "damaged");
        // Mode 0555 forbids creating or renaming entries in the folder, but the file itself could
        // still be written in place. The store therefore has to refuse the save on its own
        // account.
        ASSERT_EQ(chmod(own.path().c_str(), 0555), 0);
        LogCapture log;
        PlayerPrefs::SetInt("Score", 1);
        bool saved = PlayerPrefs::Save();
        // Write access is restored before the checks, so the temporary folder can be emptied
        // whatever they find.
        chmod(own.path().c_str(), 0755);

        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "it will not be overwritten"));
        EXPECT_EQ(ReadFile(file), "damaged");
        EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1);
    });
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndKeepsTheValues) {
    // A plain file in the middle of the path makes creating the folder fail for any user, root
    // included.
    WriteFile(folder / "blocker", "a file where the folder should be");
    PlayerPrefs::SetStoragePath(folder / "blocker" / "prefs");
    LogCapture log;
    PlayerPrefs::SetInt("Score", 9);

    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayerPrefs: could not write"));
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 9);
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8SavesInsteadOfFailing) {
    PlayerPrefs::SetString("name", "a\xFF");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    // The byte FF can never occur in UTF-8. It comes back as EF BF BD, the replacement character
    // U+FFFD, while the valid "a" before it is kept.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
