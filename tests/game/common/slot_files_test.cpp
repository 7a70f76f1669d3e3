/*
 * Checks a file store in which each save writes its payload to the next slots of a ring and a load
 * returns the newest intact copy. Newest is decided by file write time, so the tests move the fake
 * clock or set write times directly. The usual path is to save through the fixture, inspect or
 * damage the files on disk, and load again to see which copy answers. Further tests call FileUtil
 * directly for the byte layout, file names, slot choice, argument errors and the alternate path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "game/common/exceptions.h"
#include "game/common/file_util.h"
#include "slot_file_fixture.h"

namespace Zarvo::Common {
namespace {

namespace fs = std::filesystem;
using Testing::kTestSalt;
using Testing::kTicksPerDay;
using Testing::kTicksPerMinute;
using Testing::kTicksPerSecond;

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // The bytes are taken as unsigned, because a negative char would make c >> 4 index before the
    // start of digits.
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// Keeps the order of the list, so a test can check the sorting as well as the names.
std::vector<std::string> NamesOf(const std::vector<FileUtil::FileEntry>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.name);
    return names;
}

class SlotFilesTest : public Testing::SlotFileFixture {};

TEST_F(SlotFilesTest, SavesWalkTheRingTwoSlotsAtATime) {
    struct Step {
        int first;
        int second;
    };
    // A save starts one past the last slot written, modulo 5: after {2, 3} comes 4, and its copy
    // wraps to 0. Five saves make ten writes, twice round the ring, so the sixth starts at 0
    // again.
    const Step expected[] = {{0, 1}, {2, 3}, {4, 0}, {1, 2}, {3, 4}, {0, 1}, {2, 3}};
    int save = 0;
    for (const Step& step : expected) {
        ++save;
        AdvanceClock(kTicksPerSecond);
        const std::string text = "save " + std::to_string(save);
        SaveProfileStyle(Payload(text));
        SCOPED_TRACE(text);
        EXPECT_EQ(StoredText(Slot(step.first)), text);
        EXPECT_EQ(StoredText(Slot(step.second)), text);
        // The second copy is dated later than the first, so it counts as the most recent.
        EXPECT_EQ(FileUtil::GetMostRecentSlot(BasePath(), false), step.second);
        EXPECT_EQ(LoadProfileStyle(), Payload(text));
        if (save > 1) {
            // The save before stays whole in the two slots before this save's.
            const std::string before = "save " + std::to_string(save - 1);
            // Adding 4 or 3 modulo 5 steps back one or two slots without going negative. For {4,
            // 0} this gives slots 3 and 2, where the save before went.
            EXPECT_EQ(StoredText(Slot((step.first + 4) % 5)), before);
            EXPECT_EQ(StoredText(Slot((step.first + 3) % 5)), before);
        }
    }
    EXPECT_FALSE(fs::exists(Slot(5)));
}

TEST_F(SlotFilesTest, SavesInTheSameClockTickStillLoadTheNewest) {
    // The clock never moves: without explicit dating all files would tie and the ring would lose its place.
    for (int save = 1; save <= 6; ++save) {
        SaveProfileStyle(Payload("tick " + std::to_string(save)));
        EXPECT_EQ(LoadProfileStyle(), Payload("tick " + std::to_string(save)));
    }
    // Six saves of two copies each end at slots 0 and 1.
    EXPECT_EQ(StoredText(Slot(0)), "tick 6");
    EXPECT_EQ(StoredText(Slot(1)), "tick 6");
    // Save n starts at slot 2 * (n - 1) modulo 5, so save 5 wrote slots 3 and 4, and save 6
    // wrapped to 0 and 1.
    EXPECT_EQ(StoredText(Slot(4)), "tick 5");
    const auto files = FileUtil::GetFilesForPath(BasePath(), false);
    ASSERT_EQ(files.size(), 5u);
    for (std::size_t i = 1; i < files.size(); ++i) {
        // The list runs from newest to oldest, so each time must be strictly greater than the
        // next.
        EXPECT_GT(files[i - 1].lastWriteTimeUtc, files[i].lastWriteTimeUtc) << "files must not tie";
    }
    // Dated by the game's clock, the second copy a microsecond after the first.
    EXPECT_EQ(files[0].lastWriteTimeUtc, now() + 10);
    // Six saves at one clock reading do not push the dates ahead of the clock. The older files are
    // moved back to make room.
    EXPECT_EQ(files[1].lastWriteTimeUtc, now());
}

TEST_F(SlotFilesTest, ClockSetBackByADayDatesOldFilesBackFirst) {
    SaveProfileStyle(Payload("before 1"));
    AdvanceClock(kTicksPerSecond);
    SaveProfileStyle(Payload("before 2"));
    const auto oldTimes = FileUtil::GetFilesForPath(BasePath(), false);
    ASSERT_EQ(NamesOf(oldTimes),
              (std::vector<std::string>{"playerdata.3", "playerdata.2", "playerdata.1", "playerdata.0"}));

    // The four files are now dated about a day ahead of the clock. If they kept those dates, the
    // new save would look older than they do and the load would return the old payload.
    AdvanceClock(-kTicksPerDay);
    SaveProfileStyle(Payload("after"));

    EXPECT_EQ(StoredText(Slot(4)), "after");
    EXPECT_EQ(StoredText(Slot(0)), "after");
    EXPECT_EQ(LoadProfileStyle(), Payload("after"));
    // The old files keep their order and spacing; the newest of them is now a minute before the clock.
    const std::int64_t shift = oldTimes.front().lastWriteTimeUtc - now() + kTicksPerMinute;
    // The shift is a day, a minute and the microsecond by which the second copy led. Moving each
    // old file by the same amount keeps their order.
    EXPECT_EQ(*engine::Files::GetLastWriteUtc(Slot(3)), oldTimes[0].lastWriteTimeUtc - shift);
    EXPECT_EQ(*engine::Files::GetLastWriteUtc(Slot(3)), now() - kTicksPerMinute);
    EXPECT_EQ(*engine::Files::GetLastWriteUtc(Slot(2)), oldTimes[1].lastWriteTimeUtc - shift);
    EXPECT_EQ(*engine::Files::GetLastWriteUtc(Slot(1)), oldTimes[2].lastWriteTimeUtc - shift);
    EXPECT_EQ(StoredText(Slot(3)), "before 2");

    AdvanceClock(kTicksPerSecond);
    SaveProfileStyle(Payload("after 2"));
    // The ring goes on from slot 0, so this save replaces the oldest file, in slot 1, and then the
    // one in slot 2.
    EXPECT_EQ(StoredText(Slot(1)), "after 2");
    EXPECT_EQ(StoredText(Slot(2)), "after 2");
    EXPECT_EQ(LoadProfileStyle(), Payload("after 2"));
}

TEST_F(SlotFilesTest, GoldenBytesOfOneFile) {
    const std::string payload = "hello, ring";
    // A length of -1 takes the rest of the array. With zero slots and no redundancy, one file is
    // written under the base path itself, without a number.
    FileUtil::Save(BasePath(), Payload(payload), kTestSalt, 0, -1, 0, 0);
    const std::string bytes = ReadFile(BasePath());
    // This pins the format: changing a field's size, order or byte order would make files already
    // stored unreadable. The lengths are little-endian int32, so 20 is stored as 14 00 00 00.
    EXPECT_EQ(Hex(bytes),
              "14000000"                                  // digest length 20
              "d05a512458d4d7e8f939ef7674a9bfce04217437"  // SHA-1 over salt then payload
              "0b000000"                                  // payload length 11
                  + Hex(payload));
    EXPECT_EQ(FileUtil::Load(BasePath(), kTestSalt), Payload(payload));
}

TEST_F(SlotFilesTest, EmptyPayloadIsA28ByteFile) {
    SaveProfileStyle({});
    // Digest length, digest and payload length take 4 + 20 + 4 = 28 bytes.
    EXPECT_EQ(fs::file_size(Slot(0)), 28u);
    EXPECT_EQ(fs::file_size(Slot(1)), 28u);
    // An empty payload is a valid result, and the load does not throw for it.
    EXPECT_TRUE(LoadProfileStyle().empty());
}

TEST_F(SlotFilesTest, OffsetAndRestOfArraySliceThePayload) {
    const std::vector<std::uint8_t> data{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // From offset 3 the rest of the ten bytes is 10 - 3 = 7.
    FileUtil::Save(BasePath(), data, "", 3, -1, 0, 0);
    const std::string bytes = ReadFile(BasePath());
    ASSERT_EQ(bytes.size(), 28u + 7u);
    // With no secret the digest covers the seven payload bytes alone.
    EXPECT_EQ(Hex(bytes.substr(4, 20)), "7c21138af3888960d950023be5923897afafb429");
    EXPECT_EQ(FileUtil::Load(BasePath(), ""), (std::vector<std::uint8_t>{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SlotFilesTest, DamagedCopiesFallBackToTheNewestIntactSave) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
    };
    // The cuts follow the layout: digest length in bytes 0 to 3, digest in 4 to 23, payload length
    // in 24 to 27, payload from 28. Keeping 26 bytes thus leaves half of the payload length.
    const Case damages[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut inside the digest length", [](const std::string& b) { return b.substr(0, 3); }},
        {"cut inside the digest", [](const std::string& b) { return b.substr(0, 12); }},
        {"cut inside the payload length", [](const std::string& b) { return b.substr(0, 26); }},
        {"cut inside the payload", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"payload byte flipped",
         [](const std::string& b) {
             std::string d = b;
             d.back() ^= 0x01;
             return d;
         }},
        {"digest byte flipped",
         [](const std::string& b) {
             std::string d = b;
             d[5] ^= 0x40;
             return d;
         }},
        {"negative payload length",
         [](const std::string& b) {
             std::string d = b;
             // Byte 27 is the top byte of the little-endian payload length, so 0xff sets the sign
             // bit.
             d[27] = '\xff';
             return d;
         }},
        {"huge digest length",
         [](const std::string& b) {
             std::string d = b;
             // Byte 3 is the top byte of the digest length, which becomes 0x7f000014, far beyond
             // the end of the file.
             d[3] = '\x7f';
             return d;
         }},
    };
    for (const Case& c : damages) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty ring. With files left over, the saves would go to other
        // slots than the fixed numbers used below.
        for (int slot = 0; slot < 5; ++slot) fs::remove(Slot(slot));
        SaveProfileStyle(Payload("older"));  // slots 0, 1
        AdvanceClock(kTicksPerSecond);
        SaveProfileStyle(Payload("newest"));  // slots 2, 3

        // Slot 3 is the newest file, and it keeps its write time, so the load has to reject it
        // before it turns to slot 2.
        ReplaceBytes(Slot(3), c.damage(ReadFile(Slot(3))));
        EXPECT_EQ(LoadProfileStyle(), Payload("newest")) << "the twin copy";

        ReplaceBytes(Slot(2), c.damage(ReadFile(Slot(2))));
        EXPECT_EQ(LoadProfileStyle(), Payload("older")) << "the save before";

        ReplaceBytes(Slot(1), c.damage(ReadFile(Slot(1))));
        ReplaceBytes(Slot(0), c.damage(ReadFile(Slot(0))));
        // Files that exist but all fail their check must give the corruption error;
        // FileNotFoundException is for having no candidate file at all.
        try {
            LoadProfileStyle();
            ADD_FAILURE() << "expected a failed load";
        } catch (const FileNotFoundException&) {
            ADD_FAILURE() << "files exist, so this is corruption";
        } catch (const IOException& e) {
            EXPECT_STREQ(e.what(), "File is corrupt along with all redundant files");
        }
    }
}

TEST_F(SlotFilesTest, BytesAfterThePayloadAreIgnored) {
    SaveProfileStyle(Payload("kept"));
    // The stored length says where the payload ends, so neither the digest nor the result takes in
    // the added bytes.
    ReplaceBytes(Slot(1), ReadFile(Slot(1)) + "trailing junk");
    EXPECT_EQ(LoadProfileStyle(), Payload("kept"));
}

TEST_F(SlotFilesTest, FileOfAnotherSecretNeverLoads) {
    // The digest covers the salt, so a file written with another one fails its check and is
    // reported just like a damaged file.
    FileUtil::Save(BasePath(), Payload("foreign"), "another secret", 0, -1, 1, 5);
    try {
        LoadProfileStyle();
        ADD_FAILURE() << "expected a failed load";
    } catch (const FileNotFoundException&) {
        ADD_FAILURE() << "wrong error";
    } catch (const IOException& e) {
        EXPECT_STREQ(e.what(), "File is corrupt along with all redundant files");
    }
}

TEST_F(SlotFilesTest, FilesToKeepAreNeverWrittenAndTheRingMovesOn) {
    // These saves fill slots 0 and 1, then 2 and 3, then 4 and 0, so slot 1 still holds the first
    // save.
    for (int save = 1; save <= 3; ++save) {
        AdvanceClock(kTicksPerSecond);
        SaveProfileStyle(Payload("save " + std::to_string(save)));
    }
    // Slots 1 and 2 are next; slot 1 holds a file that must stay as it is.
    const std::string kept = ReadFile(Slot(1));
    const auto keptTime = engine::Files::GetLastWriteUtc(Slot(1));
    const std::vector<fs::path> filesToKeep = {Slot(1)};
    AdvanceClock(kTicksPerSecond);
    FileUtil::Save(BasePath(), Payload("save 4"), kTestSalt, 0, -1, 1, 5, std::nullopt, 0, 0, filesToKeep);

    EXPECT_EQ(ReadFile(Slot(1)), kept);
    EXPECT_EQ(engine::Files::GetLastWriteUtc(Slot(1)), keptTime);
    // The kept slot is passed over and not made up for further on, so this save leaves a single
    // copy.
    EXPECT_EQ(StoredText(Slot(2)), "save 4");
    EXPECT_EQ(LoadProfileStyle(), Payload("save 4"));
    EXPECT_EQ(FileUtil::GetMostRecentSlot(BasePath(), false), 2) << "the next save writes slots 3 and 4";

    // The second path has an extra "." in it, so paths to keep must be matched by the file they
    // lead to and not by their text. Slots 3 and 4 are both targets of this save, which leaves it
    // nothing to write.
    const std::vector<fs::path> wholeRing = {Slot(3), folder() / "." / "playerdata.4"};
    try {
        FileUtil::Save(BasePath(), Payload("save 5"), kTestSalt, 0, -1, 1, 5, std::nullopt, 0, 0, wholeRing);
        ADD_FAILURE() << "expected a failed save";
    } catch (const IOException& e) {
        EXPECT_STREQ(e.what(), "All attempts to write failed");
    }
    // Slot 3 still has the copy from the second save, because the failed save did not touch it.
    EXPECT_EQ(StoredText(Slot(3)), "save 2");
}

TEST_F(SlotFilesTest, MissingFolderFailsSaveAndLoad) {
    const fs::path missing = folder() / "no such folder" / "playerdata";
    engine::LogCapture log;
    try {
        FileUtil::Save(missing, Payload("x"), kTestSalt, 0, -1, 1, 5);
        ADD_FAILURE() << "expected a failed save";
    } catch (const IOException& e) {
        EXPECT_STREQ(e.what(), "All attempts to write failed");
    }
    // One redundant copy makes two targets, and each of them logs a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "one line per failed target";
    // The salt must not appear in any log line.
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find(kTestSalt), std::string::npos);
    EXPECT_THROW(FileUtil::Load(missing, kTestSalt), FileNotFoundException);
    // For a load, a folder without files gives the same error as a missing folder.
    EXPECT_THROW(FileUtil::Load(BasePath(), kTestSalt), FileNotFoundException) << "empty folder";
}

TEST_F(SlotFilesTest, WhichFilesBelongToTheBasePath) {
    struct Case {
        const char* name;
        bool candidate;
    };
    // After the base name and a dot, the rest must read as a non-negative int32. A leading space
    // is accepted, but 99999999999 is above 2147483647 and is refused.
    const Case cases[] = {
        {"playerdata", true},
        {"playerdata.3", true},
        {"playerdata.12", true},
        {"playerdata. 4", true},
        {"playerdata.abc", false},
        {"playerdata.", false},
        {"playerdata.-1", false},
        {"playerdata_old.3", false},
        {"playerdata.x.3", false},
        {"playerdatax", false},
        {"playerdata.99999999999", false},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is listed.
        std::ofstream(folder() / c.name) << "x";
    }
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        if (c.candidate) expected.push_back(c.name);
    }
    auto names = NamesOf(FileUtil::GetFilesForPath(BasePath(), false));
    // The listing is ordered by write time, which says nothing about the order of the table, so
    // both sides are sorted before they are compared.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    auto slotNames = NamesOf(FileUtil::GetFilesForPath(BasePath(), true));
    EXPECT_EQ(std::count(slotNames.begin(), slotNames.end(), "playerdata"), 0);
    // Asking for slots only drops the plain file and nothing else.
    EXPECT_EQ(slotNames.size(), expected.size() - 1);
}

TEST_F(SlotFilesTest, GetSlotForPath) {
    struct Case {
        const char* path;
        int slot;
    };
    // The number comes after the last dot of the file name alone: a.b.7 gives 7, but the dot in
    // /x.1/playerdata belongs to a folder and gives -1. A plus sign and a trailing space are
    // accepted.
    const Case cases[] = {
        {"/data/playerdata.3", 3}, {"playerdata.12", 12},   {"playerdata", -1},
        {"playerdata.", -1},       {"playerdata.abc", -1},  {"a.b.7", 7},
        {"playerdata.+2 ", 2},     {"/x.1/playerdata", -1}, {"playerdata.99999999999", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtil::GetSlotForPath(c.path), c.slot) << c.path;
}

TEST_F(SlotFilesTest, WhereTheNextSaveStarts) {
    struct Case {
        const char* newestFile;  // the only existing file, or "" for none
        std::int32_t slots;
        std::int32_t redundancy;
        std::vector<std::string> written;
    };
    // The next slot is the newest plus one, back to 0 at the end of the ring. A plain file, or
    // slot 12 in a ring of five, gives no place to go on from, so the save starts at 0. The
    // largest int32 must not be incremented, since it would overflow; 2147483646 is the last slot
    // of the largest ring and wraps to 0, while 2147483645 still has a successor.
    const Case cases[] = {
        {"", 5, 1, {"playerdata.0", "playerdata.1"}},
        {"playerdata", 5, 1, {"playerdata.0", "playerdata.1"}},
        {"playerdata.12", 5, 1, {"playerdata.0", "playerdata.1"}},
        {"playerdata.3", 5, 2, {"playerdata.4", "playerdata.0", "playerdata.1"}},
        {"playerdata.2147483647", std::numeric_limits<std::int32_t>::max(), 0, {"playerdata.0"}},
        {"playerdata.2147483646", std::numeric_limits<std::int32_t>::max(), 0, {"playerdata.0"}},
        {"playerdata.2147483645", std::numeric_limits<std::int32_t>::max(), 0, {"playerdata.2147483646"}},
        {"", 0, 0, {"playerdata"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newestFile) + " slots " + std::to_string(c.slots));
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
        if (*c.newestFile != '\0') {
            std::ofstream(folder() / c.newestFile) << "x";
            // Dating the file a second before the clock makes the coming save newer without any
            // old file being moved.
            ASSERT_TRUE(engine::Files::SetLastWriteUtc(folder() / c.newestFile, now() - kTicksPerSecond));
        }
        FileUtil::Save(BasePath(), Payload("p"), kTestSalt, 0, -1, c.redundancy, c.slots);
        for (const std::string& name : c.written) EXPECT_EQ(StoredText(folder() / name), "p") << name;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder())) ++files;
        // Counting the files catches a copy written under an unexpected name. The newest file is
        // not a target in any of the cases, so it adds one.
        EXPECT_EQ(files, c.written.size() + (*c.newestFile != '\0' ? 1 : 0));
    }
}

TEST_F(SlotFilesTest, TiedWriteTimesFollowTheRing) {
    // Files from elsewhere may share one write time; the ring's own order decides among them.
    struct Case {
        std::vector<int> tied;
        int newest;
    };
    // Among tied files the newest is the one whose next slot is not tied: in {3, 4, 0, 1} slot 2
    // is missing, so 1 wins. When all five tie there is no gap, and the highest slot wins.
    const Case cases[] = {
        {{4, 0}, 0}, {{3, 4, 0, 1}, 1}, {{2, 3}, 3}, {{0, 1, 2, 3, 4}, 4}, {{1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tied));
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
        for (int slot : c.tied) {
            // Using the slot file as the base path with zero slots writes to exactly that file,
            // wherever the ring stands.
            FileUtil::Save(Slot(slot), Payload("slot " + std::to_string(slot)), kTestSalt, 0, -1, 0, 0);
            ASSERT_TRUE(engine::Files::SetLastWriteUtc(Slot(slot), now()));
        }
        // The plain file gets the same time as the slots, so its place at the end of the list
        // cannot come from its date.
        std::ofstream(BasePath()) << "x";
        ASSERT_TRUE(engine::Files::SetLastWriteUtc(BasePath(), now()));
        EXPECT_EQ(FileUtil::GetMostRecentSlot(BasePath(), false), c.newest);
        EXPECT_EQ(LoadProfileStyle(), Payload("slot " + std::to_string(c.newest)));
        EXPECT_EQ(FileUtil::GetFilesForPath(BasePath(), false).back().name, "playerdata")
            << "plain file last";
    }
}

TEST_F(SlotFilesTest, ArgumentErrorsNameTheArgument) {
    const std::vector<std::uint8_t> data(10, 7);
    struct Case {
        std::int32_t offset;
        std::int32_t length;
        std::int32_t redundancy;
        std::int32_t alternateRedundancy;
        const char* argument;
    };
    // The data has ten bytes. An offset of 11 leaves a rest of -1, which is reported as a length
    // error, and 5 + 6 = 11 also runs past the end.
    const Case cases[] = {
        {-1, -1, 1, 0, "offset"},
        {0, -2, 1, 0, "length"},
        {11, -1, 1, 0, "length"},
        {5, 6, 1, 0, "length"},
        {0, 11, 1, 0, "length"},
        {0, -1, -1, 0, "redundancy"},
        {0, -1, 1, -1, "alternateRedundancy"},
    };
    for (const Case& c : cases) {
        try {
            FileUtil::Save(BasePath(), data, kTestSalt, c.offset, c.length, c.redundancy, 5, folder() / "alt",
                           c.alternateRedundancy, 5);
            ADD_FAILURE() << "expected an error for " << c.argument;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.paramName(), c.argument);
        }
    }
    // The arguments are checked before the first write, so a refused call leaves no file behind.
    EXPECT_TRUE(fs::is_empty(folder())) << "nothing written";
    try {
        FileUtil::Save("", data, kTestSalt, 0, -1, 1, 5);
        ADD_FAILURE() << "expected an error for path";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.paramName(), "path");
    }
    EXPECT_THROW(FileUtil::Load("", kTestSalt), ArgumentNullException);
    // Offset 10 with the rest of the array is a valid empty slice.
    EXPECT_NO_THROW(FileUtil::Save(BasePath(), data, kTestSalt, 10, -1, 0, 0));
}

TEST_F(SlotFilesTest, AlternatePathHoldsItsOwnRing) {
    const fs::path alternate = folder() / "backup";
    // The alternate path has its own redundancy and slot count, here one copy in a ring of three.
    // Two saves thus fill primary slots 0 to 3 but only backup.0 and backup.1.
    FileUtil::Save(BasePath(), Payload("one"), kTestSalt, 0, -1, 1, 5, alternate, 0, 3);
    AdvanceClock(kTicksPerSecond);
    FileUtil::Save(BasePath(), Payload("two"), kTestSalt, 0, -1, 1, 5, alternate, 0, 3);
    EXPECT_EQ(StoredText(Slot(2)), "two");
    EXPECT_EQ(StoredText(folder() / "backup.0"), "one");
    EXPECT_EQ(StoredText(folder() / "backup.1"), "two");

    // With every primary copy broken, the alternate ring answers; then the plain files when slots only.
    for (int slot = 0; slot < 4; ++slot) ReplaceBytes(Slot(slot), "broken");
    // The newest alternate copy answers, not just the first one found.
    EXPECT_EQ(FileUtil::Load(BasePath(), kTestSalt, alternate, true), Payload("two"));
    fs::remove(folder() / "backup.0");
    fs::remove(folder() / "backup.1");
    // Zero slots put this payload in the file without a number, which is now the only intact one.
    FileUtil::Save(BasePath(), Payload("plain"), kTestSalt, 0, -1, 0, 0);
    EXPECT_EQ(FileUtil::Load(BasePath(), kTestSalt, alternate, true), Payload("plain"));
}

TEST_F(SlotFilesTest, ArraysAreEqual) {
    const std::vector<int> a{1, 2, 3};
    const std::vector<int> same{1, 2, 3};
    const std::vector<int> shorter{1, 2};
    const std::vector<int> other{1, 2, 4};
    // A null pointer stands for an absent array: two absent ones are equal, but an absent and a
    // present one are not.
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(FileUtil::ArraysAreEqual(&a, &same));
    EXPECT_FALSE(FileUtil::ArraysAreEqual(&a, &shorter));
    // Checked both ways round, because a comparison bounded by the first array's length alone
    // would take {1, 2} as equal to {1, 2, 3}.
    EXPECT_FALSE(FileUtil::ArraysAreEqual(&shorter, &a));
    EXPECT_FALSE(FileUtil::ArraysAreEqual(&a, &other));
    EXPECT_TRUE(FileUtil::ArraysAreEqual(absent, absent));
    EXPECT_FALSE(FileUtil::ArraysAreEqual(&a, absent));
}

}  // namespace
}  // namespace Zarvo::Common
