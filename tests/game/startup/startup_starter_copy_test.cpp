/*
 * Checks the copying of 18 starter race files, nine for each of two tracks, from the streaming
 * folder to the races folder by GlobalInit. Each test prepares the files, wakes a GlobalInit and
 * steps the world until the copy preference exists, since the copy runs as a routine over frames.
 * The existence of that key says the copy has ended; its value says whether all files were good
 * (1) or not (0). The folder contents are then compared by name and by exact bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/device/player_prefs.h"
#include "game/startup/global_init.h"
#include "startup_fixture.h"

namespace {

using StartupTesting::StartupFixture;

class StarterCopyTest : public StartupFixture {
  protected:
    // Source names carry the track and a two-digit index: track 1, index 3 gives "time103.txt".
    static std::string StarterName(int track, int index) {
        char name[32];
        std::snprintf(name, sizeof name, "time%d%02d.txt", track, index);
        return name;
    }
    // Gives each file its own time, 13345 to 13353 for track 1 and 14345 to 14353 for track 2.
    // Equal times within a track would give equal copy names, and one copy would hide another.
    static int TimeOf(int track, int index) { return 12345 + 1000 * track + index; }
    static std::string Record(int time) {
        // Member order and spacing of a hand-written file, so a re-encoding would show.
        return "{ \"character\": 1, \"nodes\": [ {\"time\": 0.5, \"type\": 2} ], \"playerName\": \"Ann\", "
               "\"coutryCode\": \"de\", \"time\": " +
               std::to_string(time) + " }\n";
    }
    // The copy is named after the finish time inside the file, not after the source index, and has
    // no extension. The time is padded to seven digits.
    static std::string CopyName(int track, int time) {
        char name[32];
        std::snprintf(name, sizeof name, "time%d_%07d", track, time);
        return name;
    }

    // Writes all 18 starter files; returns the expected copies by name.
    std::map<std::string, std::string> WriteStarters() {
        std::map<std::string, std::string> copies;
        for (int track = 1; track <= 2; ++track)
            for (int i = 0; i < 9; ++i) {
                WriteFile(streamingFolder() / StarterName(track, i), Record(TimeOf(track, i)));
                copies[CopyName(track, TimeOf(track, i))] = Record(TimeOf(track, i));
            }
        return copies;
    }

    GlobalInit* Wake() { return world().CreateGameObject("GlobalInit")->AddComponent<GlobalInit>(); }

    // Works only if the key is absent beforehand: a key left from an earlier run ends the wait at
    // once.
    bool CopyEnded() {
        return StepUntil([] { return engine::PlayerPrefs::HasKey(GlobalInit::kCopyPreference); });
    }

    std::map<std::string, std::string> RaceFiles() const {
        std::map<std::string, std::string> files;
        // The folder may not exist when nothing has been copied, and directory_iterator would
        // throw on it; no folder counts as no files.
        if (!std::filesystem::is_directory(racesFolder())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(racesFolder()))
            files[entry.path().filename().string()] = ReadFile(entry.path());
        return files;
    }
};

TEST_F(StarterCopyTest, EighteenGoodFilesAreCopiedByteForByte) {
    const auto expected = WriteStarters();
    GlobalInit* init = Wake();
    ASSERT_TRUE(CopyEnded());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 1);
    EXPECT_EQ(init->handledCount(), 18);
    EXPECT_EQ(init->copiedCount(), 18);
    EXPECT_EQ(RaceFiles(), expected);
    EXPECT_EQ(RaceFiles().count("time1_0013345"), 1u);  // the first file of track 1
    EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(StarterCopyTest, NextStartCopiesNothingOnceDone) {
    WriteStarters();
    Wake();
    ASSERT_TRUE(CopyEnded());
    // The copies are removed but the preference stays at 1, so any file found afterwards would
    // come from a second copy.
    std::filesystem::remove_all(racesFolder());
    Wake();
    EXPECT_EQ(world().routineCount(), 0u);
    EXPECT_TRUE(RaceFiles().empty());
}

TEST_F(StarterCopyTest, BadFilesAreCountedButNeitherCopiedNorWrittenOverOthers) {
    auto expected = WriteStarters();
    // Track 1: file 1 missing, file 2 not JSON, file 3 without a time. Each would once have been stored
    // under the time of the file before it.
    std::filesystem::remove(streamingFolder() / StarterName(1, 1));
    expected.erase(CopyName(1, TimeOf(1, 1)));
    WriteFile(streamingFolder() / StarterName(1, 2), "{ \"time\": 99");
    expected.erase(CopyName(1, TimeOf(1, 2)));
    // Valid JSON, but the time is a text and not a number, so it gives no time to name the copy
    // by.
    WriteFile(streamingFolder() / StarterName(1, 3), "{\"nodes\": [], \"time\": \"14000\"}");
    expected.erase(CopyName(1, TimeOf(1, 3)));
    // A negative finish time would make a name the race listing cannot read.
    WriteFile(streamingFolder() / StarterName(2, 4), Record(-5));
    expected.erase(CopyName(2, TimeOf(2, 4)));
    // A record already in the folder under a bad file's would-be name stays as it was.
    WriteFile(racesFolder() / CopyName(1, 0), "earlier race");
    expected[CopyName(1, 0)] = "earlier race";

    GlobalInit* init = Wake();
    ASSERT_TRUE(CopyEnded()) << "the copy must end even with bad files";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 0);
    // Handled counts the bad files as well, copied does not: 18 less the four bad ones is 14.
    EXPECT_EQ(init->handledCount(), 18);
    EXPECT_EQ(init->copiedCount(), 14);
    EXPECT_EQ(RaceFiles(), expected);
    EXPECT_EQ(world().routineCount(), 0u);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(log().Contains(StarterName(1, i))) << i;
    EXPECT_TRUE(log().Contains(StarterName(2, 4)));
}

TEST_F(StarterCopyTest, FailedCopyIsRetriedAtTheNextStartAndReplacesSameNames) {
    WriteStarters();
    std::filesystem::remove(streamingFolder() / StarterName(2, 8));
    Wake();
    ASSERT_TRUE(CopyEnded());
    ASSERT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 0);

    WriteFile(streamingFolder() / StarterName(2, 8), Record(TimeOf(2, 8)));
    // Sits under the name of a good starter file, so the second run has to overwrite it.
    WriteFile(racesFolder() / CopyName(1, TimeOf(1, 0)), "stale");
    // CopyEnded waits for this key to appear, so the 0 from the first run has to go before the
    // second one starts.
    engine::PlayerPrefs::DeleteKey(GlobalInit::kCopyPreference);
    GlobalInit* again = Wake();
    ASSERT_TRUE(CopyEnded());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 1);
    // The 17 files already copied by the first run are copied again and counted again.
    EXPECT_EQ(again->copiedCount(), 18);
    EXPECT_EQ(RaceFiles()[CopyName(1, TimeOf(1, 0))], Record(TimeOf(1, 0)));
}

// With no source files at all the routine must still end and write its key, or CopyEnded would
// fail.
TEST_F(StarterCopyTest, EmptyStreamingFolderLeavesThePreferenceAtZero) {
    Wake();
    ASSERT_TRUE(CopyEnded());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalInit::kCopyPreference), 0);
    EXPECT_TRUE(RaceFiles().empty());
}

}  // namespace
