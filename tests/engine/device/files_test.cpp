/*
 * Checks name patterns, file times, listing, whole-file reads and writes, and the choice of the
 * data folder against a real file system. The fixture gives each test its own temporary folder.
 * Most of the write tests look at what is left afterwards: the old content must survive a failure,
 * and no temporary file may remain. Some tests change settings of the whole process, such as the
 * umask, the file size limit or the environment, and put them back before they end.
 */
#include "engine/device/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "test_support.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Ticks are 100 ns long and count from the start of year one; this is the tick at which 1970
// begins.
constexpr Files::Ticks kUnixEpochTicks = 621'355'968'000'000'000;
constexpr Files::Ticks kSecond = 10'000'000;

// Keeps the order of the entries, so a comparison also checks how List sorted them.
std::vector<std::string> Names(const std::vector<Files::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

// A pattern has to cover the whole name, with case respected. A star takes any run of characters,
// even none, while a question mark takes exactly one.
TEST(FilesPattern, MatchesStarsAndQuestionMarks) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"playerdata.3", "playerdata.*", true},
        {"playerdata", "playerdata.*", false},
        {"playerdata", "playerdata*", true},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {".txt", "?.txt", false},
        {"\xC3\xA9.txt", "?.txt", true},  // one character, two bytes
        {"track_0012345", "*_???????", true},
        {"track_012345", "*_???????", false},
        {"abcbcd", "a*bcd", true},  // the star has to give back what it swallowed
        {"abcbce", "a*bcd", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"Playerdata.0", "playerdata.*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " vs " << c.pattern;
}

class FilesTest : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(FilesTest, WriteTimesConvertFromTheFileSystemToTicksSinceYearOne) {
    fs::path file = folder / "a";
    WriteFile(file, "x");
    // The first entry is the access time, which is left alone; the second is the write time. Its
    // 123,456,700 ns make 1,234,567 ticks.
    timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'700}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    EXPECT_EQ(Files::GetLastWriteUtc(file), kUnixEpochTicks + 1'700'000'000 * kSecond + 1'234'567);
    EXPECT_EQ(Files::GetLastWriteUtc(folder / "missing"), std::nullopt);
}

TEST_F(FilesTest, SetLastWriteUtcRoundTripsToTheTick) {
    fs::path file = folder / "a";
    WriteFile(file, "x");
    // Half a second before 1970 is the hard case. A timespec cannot hold negative nanoseconds, so
    // the time has to be stored as second -1 plus 500,000,000 ns; plain division and remainder
    // would give second 0 and a negative rest.
    const Files::Ticks cases[] = {
        kUnixEpochTicks + 1'700'000'000 * kSecond + 1,  // 100 ns past a whole second
        kUnixEpochTicks - kSecond / 2,                  // half a second before 1970
        kUnixEpochTicks,
    };
    for (Files::Ticks ticks : cases) {
        ASSERT_TRUE(Files::SetLastWriteUtc(file, ticks));
        EXPECT_EQ(Files::GetLastWriteUtc(file), ticks);
    }
    EXPECT_FALSE(Files::SetLastWriteUtc(folder / "missing", kUnixEpochTicks));
}

TEST_F(FilesTest, ListGivesMatchingFilesNewestFirstWithSubSecondTimes) {
    const Files::Ticks base = kUnixEpochTicks + 1'700'000'000 * kSecond;
    struct Made {
        const char* name;
        Files::Ticks time;
    };
    // All the playerdata times lie within one second, so sorting by whole seconds could not
    // separate them. The newest file of all is other.0, which the pattern must keep out.
    const Made made[] = {
        {"playerdata.0", base + 2},  // 100 ns newer than .1
        {"playerdata.1", base + 1},      {"playerdata.2", base + 5'000'000},
        {"playerdata.4", base + 1},  // same tick as .1: name decides
        {"other.0", base + 9 * kSecond},
    };
    for (const Made& m : made) {
        WriteFile(folder / m.name, m.name);
        ASSERT_TRUE(Files::SetLastWriteUtc(folder / m.name, m.time));
    }
    fs::create_directory(folder / "playerdata.3");  // folders never list

    std::vector<Files::Entry> entries = Files::List(folder.path(), "playerdata.*");

    EXPECT_EQ(Names(entries),
              (std::vector<std::string>{"playerdata.2", "playerdata.0", "playerdata.1", "playerdata.4"}));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].lastWriteUtc, base + 5'000'000);
    EXPECT_EQ(entries[1].lastWriteUtc, base + 2);
    EXPECT_EQ(entries[0].path, folder / "playerdata.2");
}

TEST_F(FilesTest, ListOfAMissingFolderIsEmpty) {
    EXPECT_TRUE(Files::List(folder / "missing", "*").empty());
}

TEST_F(FilesTest, WriteAllBytesCreatesAndReplacesWithoutLeavingTemporaries) {
    fs::path file = folder / "playerdata.0";
    // The length is given because the data holds a zero byte, at which a string built from the
    // bare literal would end after "a".
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(Files::WriteAllBytes(file, "first"));
    ASSERT_TRUE(Files::WriteAllBytes(file, binary));

    EXPECT_EQ(Files::ReadAllBytes(file), binary);
    // Listing everything, not just the target's name, is what would reveal a leftover temporary.
    EXPECT_EQ(Names(Files::List(folder.path(), "*")), std::vector<std::string>{"playerdata.0"});
}

// A replacement keeps the old file's bits, but its owner can always read and write it: a copy that cannot be
// read back is a lost save.
TEST_F(FilesTest, WriteAllBytesKeepsThePermissionsOfTheFileItReplacesPlusOwnerReadWrite) {
    struct Case {
        mode_t old;
        mode_t replaced;
    };
    // The expected mode is the old one with 0600 added: 0444 becomes 0644 and 0070 becomes 0670,
    // while 0755 already has both bits and stays.
    const Case cases[] = {
        {0640, 0640}, {0000, 0600}, {0200, 0600}, {0400, 0600}, {0444, 0644}, {0755, 0755}, {0070, 0670},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "old mode " << c.old);
        fs::path file = folder / "prefs.json";
        // The same file serves every case. This write works even without special rights because
        // the previous replacement left the owner able to write.
        WriteFile(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.old), 0);
        ASSERT_TRUE(Files::WriteAllBytes(file, "new"));
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        // The mask drops the file type bits, which st_mode also holds.
        EXPECT_EQ(info.st_mode & 07777, c.replaced);
    }
}

TEST_F(FilesTest, WriteAllBytesGivesANewFileToItsOwnerToReadAndWriteWhateverTheUmask) {
    struct Case {
        mode_t umask;
        mode_t created;
    };
    // The result is 0666 less the umask, with 0600 added back. A umask of 0277 leaves 0400, which
    // becomes 0600.
    const Case cases[] = {{022, 0644}, {077, 0600}, {0277, 0600}, {0777, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask);
        fs::path file = folder / "fresh";
        // Without this the file of the previous case would be replaced, and its mode kept, instead
        // of a new one being made.
        fs::remove(file);
        const mode_t old = umask(c.umask);
        const bool written = Files::WriteAllBytes(file, "new");
        // The umask belongs to the whole process. It is put back before the first ASSERT, which
        // would leave the test at once on failure and keep the odd umask for later tests.
        umask(old);
        ASSERT_TRUE(written);
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.created);
    }
}

TEST_F(FilesTest, WriteAllBytesFailsWhenTheParentIsAFile) {
    WriteFile(folder / "plain", "keep");
    std::string error;
    EXPECT_FALSE(Files::WriteAllBytes(folder / "plain" / "child", "x", &error));
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(folder / "plain"), "keep");
}

// A file cannot take the place of a folder, so the write can fail as late as its last step, with
// the temporary already written. Folders never list, so any entry found at the end would be that
// temporary.
TEST_F(FilesTest, WriteAllBytesOverAFolderFailsAndRemovesItsTemporary) {
    fs::create_directory(folder / "target");
    WriteFile(folder / "target" / "inside", "keep");
    std::string error;
    EXPECT_FALSE(Files::WriteAllBytes(folder / "target", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(folder / "target" / "inside"), "keep");
    EXPECT_TRUE(Files::List(folder.path(), "*").empty()) << "a temporary file was left behind";
}

TEST_F(FilesTest, WriteAllBytesInAFolderThatIsNotWritableLeavesTheOldFile) {
    // Root may write into a folder whatever its mode bits say, so the refusal would not happen
    // with full rights.
    test::RunUnprivileged([] {
        TempFolder own;
        fs::path file = own / "playerdata.0";
        WriteFile(file, "old");
        // This forbids new entries in the folder but leaves the file's own mode alone. Overwriting
        // the file in place would still succeed, so the expected failure also shows that a write
        // needs to create an entry beside it.
        ASSERT_EQ(chmod(own.path().c_str(), 0555), 0);
        std::string error;
        bool written = Files::WriteAllBytes(file, "new", &error);
        // Restored before the checks, so that the folder's content can be removed again when the
        // folder goes out of scope.
        chmod(own.path().c_str(), 0755);

        EXPECT_FALSE(written);
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
        EXPECT_EQ(ReadFile(file), "old");
    });
}

// Lowers the file size limit for this process, so a long write fails half-way with EFBIG.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error that the code under test can handle.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        // Only the soft limit is lowered. A process may raise that again up to its hard limit
        // without special rights, which is what the destructor relies on.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the signal stays ignored for as long as the low limit is
        // in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST_F(FilesTest, WriteAllBytesCutShortLeavesTheOldFileWhole) {
    fs::path file = folder / "playerdata.0";
    const std::string old(1000, 'o');
    WriteFile(file, old);
    std::string error;
    bool written;
    {
        // 4096 bytes lies between the old 1,000 and the new 100,000, so the write starts well and
        // breaks off part-way. The block ends the limit before the checks run, since it would
        // apply to any other file the process writes.
        FileSizeLimit limit(4096);
        written = Files::WriteAllBytes(file, std::string(100'000, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("could not write"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(Names(Files::List(folder.path(), "*")), std::vector<std::string>{"playerdata.0"});
}

TEST_F(FilesTest, ReadAllBytesExplainsWhatIsMissing) {
    std::string error;
    EXPECT_EQ(Files::ReadAllBytes(folder / "missing", &error), std::nullopt);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // Linux lets a folder be opened for reading and refuses only the read itself, so a check of
    // the open alone would not explain this failure.
    EXPECT_EQ(Files::ReadAllBytes(folder.path(), &error), std::nullopt);
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

// Missing parents are made along the way. A plain file already at the path counts as a failure,
// because no folder is there afterwards.
TEST_F(FilesTest, CreateFolderMakesTheWholeChain) {
    EXPECT_TRUE(Files::CreateFolder(folder / "a" / "b" / "c"));
    EXPECT_TRUE(Files::Exists(folder / "a" / "b" / "c"));
    WriteFile(folder / "file", "x");
    EXPECT_FALSE(Files::CreateFolder(folder / "file"));
}

TEST_F(FilesTest, PersistentDataPathFollowsXdgAndIsCreated) {
    {
        test::ScopedEnv data("XDG_DATA_HOME", (folder / "xdg").string());
        EXPECT_EQ(Files::PersistentDataPath(), folder / "xdg" / "zarvo-runner");
        EXPECT_TRUE(fs::is_directory(folder / "xdg" / "zarvo-runner"));
    }
    {
        test::ScopedEnv home("HOME", folder.path().string());
        // A relative XDG_DATA_HOME is ignored, so the path falls back to .local/share under HOME,
        // which is why HOME is set to the test folder first.
        test::ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Files::PersistentDataPath(), folder / ".local/share/zarvo-runner");
    }
    Files::SetPersistentDataPath(folder / "tests");
    EXPECT_EQ(Files::PersistentDataPath(), folder / "tests");
    // An empty path lifts the setting. It is static, so later tests would otherwise go on using a
    // folder that is removed with this one.
    Files::SetPersistentDataPath({});
    EXPECT_NE(Files::PersistentDataPath(), folder / "tests");
}

}  // namespace
}  // namespace engine
