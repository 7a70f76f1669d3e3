// When the profile is written: only with unsaved changes, again after a failed write, and at the
// application's pause, focus loss and quit.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "game/common/file_util.h"
#include "game/progression/statistics.h"
#include "game/ui/ui_screen_controller.h"
#include "player_info_fixture.h"

namespace ProfileTesting {
namespace {

class ProfileSavePointsTest : public PlayerInfoFixture {
  protected:
    // The number of files on disk shows whether a write took place, independently of the dirty
    // flag.
    std::size_t SaveFileCount() const {
        return Zarvo::Common::FileUtil::GetFilesForPath(SaveBasePath(), false).size();
    }
    // The amount is read back from the save and not from the profile in memory.
    std::int32_t SavedCoins() const { return std::stoi(*SavedPayload().values.Find("AmountOfCoins")); }
};

TEST_F(ProfileSavePointsTest, NothingIsWrittenWithoutChanges) {
    Profile().SaveIfDirty();
    ASSERT_EQ(SaveFileCount(), 2u) << "one save writes two slots";
    Profile().SaveIfDirty();
    EXPECT_EQ(SaveFileCount(), 2u);
    Reload();
    Profile().SaveIfDirty();
    EXPECT_EQ(SaveFileCount(), 2u) << "a loaded profile is clean";
}

TEST_F(ProfileSavePointsTest, ChangedStatisticsAreWrittenAtEverySavePoint) {
    // This first save cleans the profile, so the write that follows can only come from the changed
    // statistic.
    Profile().SaveIfDirty();
    Profile().stats().Set(Statistics::Stat::KeysCollected, 1);
    Profile().SaveIfDirty();
    EXPECT_EQ(SaveFileCount(), 4u);
    Profile().SaveIfDirty();
    // The third write brings the count from 4 to 5 and not to 6, so the number of files cannot be
    // read as two per save.
    EXPECT_EQ(SaveFileCount(), 5u) << "the statistics stay dirty";
    EXPECT_EQ(*SavedPayload().values.Find("Stats"), "KeysCollected=1");
}

TEST_F(ProfileSavePointsTest, AFailedSaveStaysDirtyAndTheNextSavePointWrites) {
    PlayerInfo& profile = Profile();
    profile.SaveIfDirty();
    profile.SetAmountOfCoins(250);

    // An ordinary file is used as the data path. No folder can be created beneath it, so the write
    // fails whatever rights the user running the test has.
    const std::filesystem::path blocker = folder() / "not-a-folder";
    std::ofstream(blocker) << "x";
    engine::Files::SetPersistentDataPath(blocker);
    profile.SaveIfDirty();
    EXPECT_TRUE(profile.dirty());
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Error saving player info: All attempts to write failed"));
    EXPECT_EQ(profile.amountOfCoins(), 250) << "the profile in memory is unchanged";

    // No value is changed between the two attempts. The dirty flag kept from the failed save is
    // what makes this one write.
    engine::Files::SetPersistentDataPath(folder());
    profile.SaveIfDirty();
    EXPECT_FALSE(profile.dirty());
    EXPECT_EQ(SavedCoins(), 250);
}

TEST_F(ProfileSavePointsTest, AChangedWeeklyIdentityIsWrittenAtOnce) {
    Profile().SaveIfDirty();
    // The reloaded profile is clean, so the new files can only come from the call below and not
    // from older changes.
    Reload();
    Profile().TopRunDataHasChanged();
    EXPECT_EQ(SaveFileCount(), 4u);
    EXPECT_FALSE(Profile().dirty());
}

TEST_F(ProfileSavePointsTest, TheScreenControllerSavesOnPauseFocusLossAndQuit) {
    engine::World world;
    // The controller must be in the world before the notifications are sent, as it is the one that
    // answers them by saving.
    world.CreateGameObject("UI")->AddComponent<UIScreenController>();
    Profile().SaveIfDirty();

    struct Case {
        const char* name;
        std::function<void()> notify;
        // An interstitial at a run start holds back only the resume handling: leaving still saves.
        bool behindInterstitial;
        bool saves;
    };
    // The cases share one world and depend on their order. Resume and focus gained undo the step
    // before them, so the last two cases again start from a running, focused application.
    const std::vector<Case> cases = {
        {"pause", [&] { world.SetApplicationPaused(true); }, false, true},
        {"resume", [&] { world.SetApplicationPaused(false); }, false, false},
        {"focus lost", [&] { world.SetApplicationFocused(false); }, false, true},
        {"focus gained", [&] { world.SetApplicationFocused(true); }, false, false},
        {"pause behind an interstitial", [&] { world.SetApplicationPaused(true); }, true, true},
        {"focus lost behind an interstitial", [&] { world.SetApplicationFocused(false); }, true, true},
    };
    std::int32_t coins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new amount each time makes the profile dirty and shows that the save on disk belongs
        // to this very case.
        Profile().SetAmountOfCoins(++coins);
        UIScreenController::isGetBtnPressed = c.behindInterstitial;
        c.notify();
        // The flag is static and outlives the case, so it is cleared straight after the
        // notification.
        UIScreenController::isGetBtnPressed = false;
        EXPECT_EQ(Profile().dirty(), !c.saves);
        if (c.saves) {
            EXPECT_EQ(SavedCoins(), coins);
        }
        // Cases that do not save leave the profile dirty. Writing it here gives the next case a
        // clean start.
        Profile().SaveIfDirty();
    }

    Profile().SetAmountOfCoins(99);
    // No SaveIfDirty() call comes between the change and the check, so the amount can only reach
    // the file through quitting.
    world.Quit();
    EXPECT_EQ(SavedCoins(), 99) << "a closed window saves too";
}

}  // namespace
}  // namespace ProfileTesting
