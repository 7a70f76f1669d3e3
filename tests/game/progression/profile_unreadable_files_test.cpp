// Saving onto save folders left damaged by a disk, a backup tool or a careless chmod, with the rights of the
// player who runs the game: no save is reported done and then lost, and no file stops saving for good.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "player_info_fixture.h"
#include "tests/support/unprivileged.h"

namespace ProfileTesting {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveFailed = "Error saving player info: All attempts to write failed";

std::string ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProfileUnreadableFilesTest : public PlayerInfoFixture {
  protected:
    void SetUp() override {
        PlayerInfoFixture::SetUp();
        engine::test::GiveToUnprivilegedUser(folder());
    }
    void TearDown() override {
        fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add);
        PlayerInfoFixture::TearDown();
    }
    fs::path Slot(int slot) const { return folder() / ("playerdata." + std::to_string(slot)); }
    static void ChangeMode(const fs::path& path, mode_t mode) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }
    // Three saves fill slots 0 to 4 and then 0 again, so the next save writes slots 1 and 2.
    void ThreeSaves() {
        for (int coins : {1, 2, 3}) {
            ProfilePayload payload = FullPayload();
            SetValue(payload, Key::AmountOfCoins, std::to_string(coins));
            WritePayload(payload);
        }
    }
    // Slot 0 cannot be read and slot 1 is damaged, so nothing loads and the profile starts fresh.
    void UnreadableAndDamagedCopies(std::string& unreadableBytes, std::string& damagedBytes) {
        WritePayload(FullPayload());
        unreadableBytes = ReadWholeFile(Slot(0));
        damagedBytes = "no save file at all";
        std::ofstream(Slot(1), std::ios::binary | std::ios::trunc) << damagedBytes;
        ChangeMode(Slot(0), 0000);
        Reload();
        ASSERT_EQ(Profile().amountOfCoins(), 0) << "a fresh profile";
        ASSERT_TRUE(Profile().dirty());
    }
};

// The atomic write used to give the new copies the replaced files' bits: the save looked done, the next start
// could not read either copy and loaded the save before.
TEST_F(ProfileUnreadableFilesTest, TheNextRingTargetsInAnyStateNeverHideTheSave) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        bool saved;
    };
    const auto mode = [](mode_t bits) { return [bits](const fs::path& file) { ChangeMode(file, bits); }; };
    const Case cases[] = {
        {"mode 000", mode(0000), true},
        {"mode 0200", mode(0200), true},
        {"mode 0400", mode(0400), true},
        {"mode 0644", mode(0644), true},
        {"a folder in their place",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         },
         false},
    };
    engine::test::RunUnprivileged([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
            ThreeSaves();
            c.spoil(Slot(1));
            c.spoil(Slot(2));
            Reload();
            ASSERT_EQ(Profile().amountOfCoins(), 3);
            const std::int32_t keysBefore = Profile().amountOfKeys();
            log().Clear();

            Profile().SetAmountOfCoins(999);
            Profile().SetAmountOfKeys(99);
            Profile().SaveIfDirty();
            EXPECT_EQ(Profile().dirty(), !c.saved);
            EXPECT_EQ(log().Contains(engine::LogLevel::Error, kSaveFailed), !c.saved);

            Reload();
            EXPECT_EQ(Profile().amountOfCoins(), c.saved ? 999 : 3);
            EXPECT_EQ(Profile().amountOfKeys(), c.saved ? 99 : keysBefore);
        }
    });
}

// A file the game cannot read cannot be copied aside; refusing the save for it kept the player from ever
// saving again. It is moved aside instead.
TEST_F(ProfileUnreadableFilesTest, AnUnreadableCopyIsMovedAsideAndTheFreshProfileSaved) {
    engine::test::RunUnprivileged([&] {
        std::string unreadableBytes, damagedBytes;
        UnreadableAndDamagedCopies(unreadableBytes, damagedBytes);

        Profile().SaveIfDirty();
        EXPECT_FALSE(Profile().dirty());
        EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "Error saving player info"));
        EXPECT_FALSE(fs::exists(Slot(0))) << "moved, since it could not be copied";
        ChangeMode(Slot(0).string() + ".bad", 0600);
        EXPECT_TRUE(ReadWholeFile(Slot(0).string() + ".bad") == unreadableBytes) << "moved with its bytes";
        EXPECT_EQ(ReadWholeFile(Slot(1).string() + ".bad"), damagedBytes);

        Reload();
        EXPECT_FALSE(Profile().dirty()) << "what loads is the fresh profile's save";
        EXPECT_EQ(Profile().amountOfKeys(), 5);
    });
}

TEST_F(ProfileUnreadableFilesTest, InAReadOnlyFolderNothingIsWrittenOrMovedAndTheGameGoesOn) {
    engine::test::RunUnprivileged([&] {
        std::string unreadableBytes, damagedBytes;
        UnreadableAndDamagedCopies(unreadableBytes, damagedBytes);
        ChangeMode(folder(), 0555);
        log().Clear();

        Profile().SetAmountOfCoins(40);
        Profile().SaveIfDirty();
        EXPECT_TRUE(Profile().dirty());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kSaveFailed));
        EXPECT_TRUE(
            log().Contains(engine::LogLevel::Error, "could not keep the unreadable save file playerdata.0"));
        const int backupErrors = log().Count(engine::LogLevel::Error);
        Profile().SaveIfDirty();
        EXPECT_EQ(log().Count(engine::LogLevel::Error), backupErrors + 1)
            << "only the failed save, once more";
        EXPECT_EQ(Profile().amountOfCoins(), 40);
        EXPECT_EQ(ReadWholeFile(Slot(1)), damagedBytes);
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"playerdata.0", "playerdata.1"}))
            << "nothing new, nothing renamed";

        // Once the folder can be written again, the next save point keeps the files aside and saves.
        ChangeMode(folder(), 0755);
        Profile().SaveIfDirty();
        EXPECT_FALSE(Profile().dirty());
        EXPECT_TRUE(fs::exists(Slot(0).string() + ".bad"));
        EXPECT_EQ(ReadWholeFile(Slot(1).string() + ".bad"), damagedBytes);
        Reload();
        EXPECT_EQ(Profile().amountOfCoins(), 40);
    });
}

}  // namespace
}  // namespace ProfileTesting
