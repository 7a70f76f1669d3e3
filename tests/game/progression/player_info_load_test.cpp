// Loading damaged, older and foreign save files: defaults per value, mended indexes, and the fresh profile
// that keeps the unreadable files aside.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/device/resources.h"
#include "game/common/byte_stream.h"
#include "game/common/file_util.h"
#include "game/common/file_util_dictionaries.h"
#include "game/progression/profile_salt.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"
#include "player_info_fixture.h"

namespace ProfileTesting {
namespace {

using CharacterType = Characters::CharacterType;
using Edit = std::function<void(ProfilePayload&)>;
using Check = std::function<void(const PlayerInfo&)>;

// Another build's salt: its files never load here.
constexpr std::string_view kForeignSalt = "Zz9yXw8vUt7sRq6pOn5mLk4jIh3gFe2dCb1aZz9yXw8vUt7sRq6";

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so a test comparing contents may also have to check that they are not empty.
std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds an edit that replaces one stored text. Key and text are captured by value because the
// edit runs later, from the case table, when the arguments are gone.
Edit Set(Key key, std::string text) {
    return [key, text](ProfilePayload& p) { SetValue(p, key, text); };
}

// Adds ways to store bytes that ProfilePayload would not produce. Such bytes still go out with the
// profile's salt, so they get past the digest check and it is the payload reader that has to cope
// with them.
class PlayerInfoLoadTest : public PlayerInfoFixture {
  protected:
    // Stores raw payload bytes in the slot files with the profile's salt.
    void WriteBytes(const std::vector<std::uint8_t>& bytes) {
        Zarvo::Common::FileUtil::Save(SaveBasePath(), bytes, *ProfileSalt::Get(), 0,
                                      static_cast<std::int32_t>(bytes.size()), 1, 5);
    }
    static std::vector<std::uint8_t> Bytes(const ProfilePayload& payload) {
        Zarvo::Common::ByteWriter writer;
        payload.WriteTo(writer);
        return writer.buffer();
    }
    // Matches a part of the message and looks at warnings only, so an error with the same text
    // does not count. It sees what was captured since the last Clear().
    bool WarnedAbout(std::string_view text) {
        for (const auto& entry : log().entries()) {
            if (entry.level == engine::LogLevel::Warning && entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// One damaged value: the edit is applied to a fresh copy of the full payload, and the check runs
// on the profile loaded from it. An empty warning is a demand too: the load must then log no
// warning at all.
struct ValueCase {
    const char* name;
    Edit edit;
    Check check;
    // Text a warning must contain; empty when the fallback is silent.
    const char* warning;
};

// A single value that is absent or does not parse costs only that value. It gets its default while
// the rest of the file still loads, unlike the list and identity values in
// UnreadableFilesGiveAFreshProfileAndAreKeptAside, which reject the whole file.
TEST_F(PlayerInfoLoadTest, ValuesFallBackOneByOne) {
    const std::vector<ValueCase> cases = {
        {"missing keys give 5", [](ProfilePayload& p) { RemoveValue(p, Key::AmountOfKeys); },
         [](const PlayerInfo& i) { EXPECT_EQ(i.amountOfKeys(), 5); }, ""},
        {"missing save-me flag follows the tutorial",
         [](ProfilePayload& p) { RemoveValue(p, Key::IsSaveMePopupEnabled); },
         [](const PlayerInfo& i) { EXPECT_TRUE(i.isSaveMePopupEnabled()); }, ""},
        {"missing save-me flag, tutorial not done",
         [](ProfilePayload& p) {
             RemoveValue(p, Key::IsSaveMePopupEnabled);
             // The full payload has the tutorial completed, so it must be turned off as well to
             // see the derived flag become false.
             SetValue(p, Key::TutorialCompleted, "False");
         },
         [](const PlayerInfo& i) { EXPECT_FALSE(i.isSaveMePopupEnabled()); }, ""},
        {"missing ride is the first ride", [](ProfilePayload& p) { RemoveValue(p, Key::CurrentMoto); },
         [](const PlayerInfo& i) { EXPECT_EQ(i.currentMoto(), "Scooter"); }, ""},
        {"missing identity is a new one", [](ProfilePayload& p) { RemoveValue(p, Key::TopRunData); },
         [](const PlayerInfo& i) {
             // Only the start of the generated name is fixed: rfind with position 0 finds the text
             // at the very beginning or not at all.
             EXPECT_EQ(i.topRunData().playerName.rfind("Player", 0), 0u);
             EXPECT_EQ(i.topRunData().country, "NOTSET");
             EXPECT_EQ(i.topRunData().weekstring, "201826");
         },
         ""},
        {"missing word expiry is now", [](ProfilePayload& p) { RemoveValue(p, Key::DailyWordExpireTime); },
         [](const PlayerInfo& i) { EXPECT_EQ(i.dailyWordTimeLeft(), engine::TimeSpan{}); }, ""},
        {"missing task set is -1",
         [](ProfilePayload& p) {
             // The progress goes together with the set, so the profile has neither, and the load
             // is expected to stay silent. A set that lacks its progress does cause a warning, as
             // a later case shows.
             RemoveValue(p, Key::CurrentTaskSet);
             RemoveValue(p, Key::CurrentTaskSetProgress);
         },
         [](const PlayerInfo& i) { EXPECT_EQ(i.currentTaskSet(), -1); }, ""},
        {"negative coins become 0", Set(Key::AmountOfCoins, "-7"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.amountOfCoins(), 0); }, ""},
        {"blanks and sign around a number", Set(Key::AmountOfCoins, " +12 "),
         [](const PlayerInfo& i) { EXPECT_EQ(i.amountOfCoins(), 12); }, ""},
        {"a number that does not parse", Set(Key::AmountOfCoins, "12abc"),
         [](const PlayerInfo& i) {
             // The whole text has to be a number: the leading 12 is not kept, and the value falls
             // back to 0.
             EXPECT_EQ(i.amountOfCoins(), 0);
             EXPECT_EQ(i.amountOfKeys(), 42) << "the rest still loads";
         },
         "AmountOfCoins"},
        {"a number past 32 bits", Set(Key::HighestScore, "99999999999"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.highestScore(), 0); }, "HighestScore"},
        {"flags ignore case", Set(Key::DoubleCoins, "tRUE"),
         [](const PlayerInfo& i) { EXPECT_TRUE(i.hasDoubleCoins()); }, ""},
        {"a flag that does not parse", Set(Key::TutorialCompleted, "yes"),
         [](const PlayerInfo& i) {
             EXPECT_FALSE(i.tutorialCompleted());
             EXPECT_TRUE(i.isSaveMePopupEnabled()) << "stored, so not derived";
         },
         "TutorialCompleted"},
        {"a date that does not parse", Set(Key::FirstInstallDate, "not a date"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.firstInstallDate(), StartTime()); }, "FirstInstallDate"},
        {"an ISO date", Set(Key::FirstInstallDate, "2023-01-15 23:59:59"),
         [](const PlayerInfo& i) {
             EXPECT_EQ(i.firstInstallDate(), *engine::DateTime::FromParts(2023, 1, 15, 23, 59, 59));
         },
         ""},
        {"a short date with a 12-hour time", Set(Key::FirstInstallDate, "1/5/2023 7:08:09 PM"),
         [](const PlayerInfo& i) {
             // Month comes before day, so 1/5 is 5 January, and 7 PM becomes hour 19.
             EXPECT_EQ(i.firstInstallDate(), *engine::DateTime::FromParts(2023, 1, 5, 19, 8, 9));
         },
         ""},
        {"a day that does not exist", Set(Key::FirstInstallDate, "02/30/2023 10:00:00"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.firstInstallDate(), StartTime()); }, "FirstInstallDate"},
        {"an unknown key is skipped", [](ProfilePayload& p) { p.values.Set("Bogus", "1"); },
         [](const PlayerInfo& i) { EXPECT_EQ(i.amountOfCoins(), 1234); }, "Bogus"},
        {"the unused dummy key is ignored", Set(Key::CollectCoinsDummyData, "9"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.amountOfCoins(), 1234); }, ""},
        {"more stored symbols than runners", Set(Key::CollectedCharacterSymbols, "1,2,3,4,5,6,7,8"),
         [](const PlayerInfo& i) {
             // Entries belong to runners by position, so ovela takes the first and pashko the
             // sixth. The surplus 7 and 8 are dropped without a warning.
             EXPECT_EQ(i.GetCollectedSymbols(CharacterType::ovela), 1);
             EXPECT_EQ(i.GetCollectedSymbols(CharacterType::pashko), 6);
         },
         ""},
        {"fewer stored symbols than runners", Set(Key::CollectedCharacterSymbols, "7,8"),
         [](const PlayerInfo& i) {
             // The second entry goes to tirsa, and kemmet, past the end of the stored list, starts
             // at 0.
             EXPECT_EQ(i.GetCollectedSymbols(CharacterType::tirsa), 8);
             EXPECT_EQ(i.GetCollectedSymbols(CharacterType::kemmet), 0);
         },
         ""},
        {"an empty symbol text", Set(Key::CollectedCharacterSymbols, ""),
         [](const PlayerInfo& i) { EXPECT_EQ(i.GetCollectedSymbols(CharacterType::mirel), 0); }, ""},
        {"a runner that is not in the table", Set(Key::CurrentCharacter, "17"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.currentCharacter(), CharacterType::ovela); }, "runner 17"},
        {"a ride that is not in the table", Set(Key::CurrentMoto, "Unicycle"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.currentMoto(), "Scooter"); }, "Unicycle"},
        {"negative streaks restart",
         [](ProfilePayload& p) {
             // Two streaks are broken at once: the check looks at the word streak, while the
             // expected warning names the landing streak, so both are covered.
             SetValue(p, Key::DailyWordInRow, "-3");
             SetValue(p, Key::DailyLandingInRow, "-1");
         },
         [](const PlayerInfo& i) { EXPECT_EQ(i.dailyWordInRow(), 0); }, "DailyLandingInRow"},
        {"short mission progress is padded",
         [](ProfilePayload& p) {
             SetValue(p, Key::CurrentTaskSet, "2");
             SetValue(p, Key::CurrentTaskSetProgress, "5");
         },
         [](const PlayerInfo& i) {
             // Reading past the array also gives 0, so the second value alone would not prove the
             // padding; the expected warning does.
             EXPECT_EQ(i.GetCurrentTaskProgress(0), 5);
             EXPECT_EQ(i.GetCurrentTaskProgress(2), 0);
         },
         "mission progress"},
        {"a set without progress gets an array",
         [](ProfilePayload& p) { RemoveValue(p, Key::CurrentTaskSetProgress); },
         [](const PlayerInfo& i) { EXPECT_EQ(i.GetCurrentTaskProgress(2), 0); }, "mission progress"},
        {"tiers are clamped to their table",
         [](ProfilePayload& p) {
             // One value above the range and one below it: 9 comes down to flypack's highest tier,
             // 2, and -1 comes up to 0. The coin magnet's stored 1 is in range and stays.
             p.tiers.Set(PropType::flypack, 9);
             p.tiers.Set(PropType::hhelmet, -1);
         },
         [](const PlayerInfo& i) {
             EXPECT_EQ(i.GetCurrentTier(PropType::flypack), 2);
             EXPECT_EQ(i.GetCurrentTier(PropType::hhelmet), 0);
             EXPECT_EQ(i.GetCurrentTier(PropType::coinmagnet), 1);
         },
         "flypack"},
        {"a stored amount adds a consumable", [](ProfilePayload& p) { p.amounts.Set(PropType::gem, 4); },
         [](const PlayerInfo& i) {
             // The full payload stores no gem amount, so this entry has to be created by the load,
             // while the stored chest amount is left alone.
             EXPECT_EQ(i.GetUpgradeAmount(PropType::gem), 4);
             EXPECT_EQ(i.GetUpgradeAmount(PropType::chest), 1);
         },
         ""},
        {"a board row that does not read is skipped",
         Set(Key::PendingTopRunList, "Zed,4,12345,DE;Bad,x,1,FR"),
         [](const PlayerInfo& i) { EXPECT_EQ(i.pendingTopRun().GetCount(), 1); }, "Bad,x,1,FR"},
        {"a stored country that is not valid",
         Set(Key::TopRunData, R"({"playerName":"Ruby","country":"Germany"})"),
         [](const PlayerInfo& i) {
             // The identity is mended field by field: the name survives although the country
             // beside it is replaced.
             EXPECT_EQ(i.topRunData().playerName, "Ruby");
             EXPECT_EQ(i.topRunData().country, "NOTSET");
         },
         "Germany"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProfilePayload payload = FullPayload();
        c.edit(payload);
        // Slot files of the previous case must go, or the load could pick one of them instead of
        // the payload written below.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        WritePayload(payload);
        Reload();
        // Cleared between writing and loading, so the warning checks see this load alone.
        log().Clear();

        const PlayerInfo& profile = Profile();
        // No case edits this total, so finding it proves that the file itself was accepted. A
        // fresh profile would hide many failures, because its defaults equal several expected
        // values.
        EXPECT_EQ(profile.coinsCollectByRun(), 45678) << "the file was not replaced by a fresh profile";
        EXPECT_FALSE(profile.dirty());
        c.check(profile);
        if (*c.warning != '\0') {
            EXPECT_TRUE(WarnedAbout(c.warning)) << c.warning;
        } else {
            EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
        }
    }
}

// Unlike ValueCase this one writes the files itself, since a cut payload or a foreign salt cannot
// be expressed as an edit of a payload.
struct FailingCase {
    const char* name;
    // Writes the save files.
    std::function<void()> write;
    // Text the warning must contain.
    const char* warning;
};

// When a file is rejected as a whole, the profile starts fresh and dirty but leaves the old files
// where they are. The first save copies their bytes aside under a .bad name, so nothing is lost
// before there is something to replace it.
TEST_F(PlayerInfoLoadTest, UnreadableFilesGiveAFreshProfileAndAreKeptAside) {
    // Makes a write step that stores the full payload with one text replaced. The step is kept in
    // the table and runs later, so key and text are captured by value.
    const auto withValue = [this](Key key, std::string text) {
        return [this, key, text] {
            ProfilePayload payload = FullPayload();
            SetValue(payload, key, text);
            WritePayload(payload);
        };
    };
    const std::vector<FailingCase> cases = {
        {"an int array element", withValue(Key::CollectedCharacterSymbols, "1,x,3"),
         "CollectedCharacterSymbols"},
        {"an empty progress element", withValue(Key::CurrentTaskSetProgress, "1,,2"),
         "CurrentTaskSetProgress"},
        {"a ride flag", withValue(Key::UnlockedMotos, "Roadster,maybe"), "UnlockedMotos"},
        {"a weekly identity", withValue(Key::TopRunData, "{not json"), "TopRunData"},
        {"a truncated payload",
         [this] {
             std::vector<std::uint8_t> bytes = Bytes(FullPayload());
             // The digest is computed over the shortened bytes and therefore matches. The reader
             // has to notice the early end itself, which is why this case expects another message
             // than the foreign salt does.
             bytes.resize(bytes.size() - 3);
             WriteBytes(bytes);
         },
         "damaged"},
        {"another salt", [this] { WritePayload(FullPayload(), kForeignSalt); }, "corrupt"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        c.write();
        // Taken before the profile is loaded and saved, because that save may change the slot
        // files these bytes have to be compared with.
        const std::string original0 = ReadWholeFile(folder() / "playerdata.0");
        const std::string original1 = ReadWholeFile(folder() / "playerdata.1");
        Reload();
        log().Clear();

        PlayerInfo& profile = Profile();
        // The stored payload has 1234 coins and 42 keys, so 0 and 5 can only come from a fresh
        // profile.
        EXPECT_EQ(profile.amountOfCoins(), 0);
        EXPECT_EQ(profile.amountOfKeys(), 5);
        EXPECT_TRUE(profile.pendingRewards().empty());
        EXPECT_TRUE(profile.dirty());
        EXPECT_TRUE(WarnedAbout(c.warning)) << c.warning;
        EXPECT_FALSE(std::filesystem::exists(folder() / "playerdata.0.bad")) << "kept only before a save";

        // This save does two jobs: it sets the unreadable files aside and stores the fresh
        // profile. The reload below depends on both.
        profile.SaveIfDirty();
        EXPECT_FALSE(profile.dirty());
        EXPECT_EQ(ReadWholeFile(folder() / "playerdata.0.bad"), original0);
        EXPECT_EQ(ReadWholeFile(folder() / "playerdata.1.bad"), original1);

        Reload();
        EXPECT_EQ(Profile().amountOfKeys(), 5) << "the kept copies are never loaded";
        EXPECT_FALSE(Profile().dirty()) << "the fresh profile's save is what loads now";
    }
}

// The name for a kept copy must not be reused: the second failure goes to .bad2, so the oldest
// copy, perhaps the player's real progress, is not overwritten.
TEST_F(PlayerInfoLoadTest, ASecondFailureKeepsTheFirstCopies) {
    WritePayload(FullPayload(), kForeignSalt);
    Profile().SaveIfDirty();
    const std::string firstKept = ReadWholeFile(folder() / "playerdata.0.bad");
    // A file that was never written would read as empty both times, and the comparison at the end
    // would pass without proving anything.
    ASSERT_FALSE(firstKept.empty());

    // Every file is foreign again, the earlier copies included in the listing's eyes.
    for (int slot = 0; slot < 5; ++slot)
        std::filesystem::remove(folder() / ("playerdata." + std::to_string(slot)));
    // The fresh save from the first round had to be removed above, or the reload would find an
    // intact file and the second failure would not happen.
    WritePayload(FullPayload(), kForeignSalt);
    Reload();
    Profile().SaveIfDirty();

    EXPECT_EQ(ReadWholeFile(folder() / "playerdata.0.bad"), firstKept);
    EXPECT_TRUE(std::filesystem::exists(folder() / "playerdata.0.bad2"));
}

// The reward queue is mended record by record, and a queue that lost records is written back
// during the load. That is why the profile is clean afterwards although its contents differ from
// the file it read.
TEST_F(PlayerInfoLoadTest, ABadRewardRecordIsDroppedAloneAndTheMendedQueueSaved) {
    ProfilePayload payload = FullPayload();
    const std::string rewards = *payload.values.Find("PendingRewards");
    // Records are separated by semicolons, so this is the first of the two stored rewards, the one
    // with Uid 1001.
    const std::string good = rewards.substr(0, rewards.find(';'));
    SetValue(payload, Key::PendingRewards,
             good + ";Chest,coins,lots,ovela,0,,_notset,5,0,;" + good.substr(0, 5));
    // The queue now holds the good record, one whose amount is the word lots, and one cut off
    // after five characters. Only the first can be read.
    WritePayload(payload);
    // Counted before the profile exists, because its load already saves. That save takes another
    // slot, so a larger count shows that it took place.
    const auto filesBefore = Zarvo::Common::FileUtil::GetFilesForPath(SaveBasePath(), false).size();

    const PlayerInfo& profile = Profile();
    ASSERT_EQ(profile.pendingRewards().size(), 1u);
    EXPECT_EQ(profile.pendingRewards()[0].Uid, 1001);
    EXPECT_EQ(profile.amountOfCoins(), 1234) << "the rest of the profile is intact";
    EXPECT_FALSE(profile.dirty()) << "saved once the load has finished";
    EXPECT_GT(Zarvo::Common::FileUtil::GetFilesForPath(SaveBasePath(), false).size(), filesBefore);
    // Equality with the single record also shows that no separators of the dropped records stay
    // behind.
    EXPECT_EQ(*SavedPayload().values.Find("PendingRewards"), good);
}

// ProfilePayload keeps amounts under PropType and so cannot hold a made-up name. The payload is
// therefore written by hand in stored order: a leading number, the texts, the amounts as a count
// with name and number pairs, and the tiers.
TEST_F(PlayerInfoLoadTest, AnAmountNameThatIsNoPropTypeIsSkipped) {
    ProfilePayload payload = FullPayload();
    Zarvo::Common::ByteWriter writer;
    writer.WriteInt32(1);
    Zarvo::Common::FileUtil::WriteStringStringDictionary(writer, payload.values);
    writer.WriteInt32(2);
    writer.WriteString("rocket");
    writer.WriteInt32(9);
    writer.WriteString("Chest");  // names match ignoring case
    writer.WriteInt32(6);
    Zarvo::Common::FileUtil::WriteEnumIntDictionary(writer, payload.tiers);
    WriteBytes(writer.buffer());

    const PlayerInfo& profile = Profile();
    EXPECT_EQ(profile.amountOfCoins(), 1234);
    // The 6 behind the unknown name arrives intact, so the reader has consumed rocket's number as
    // well and stayed in step with the following pair.
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::chest), 6);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), 0) << "not stored, so the constructor's 0";
    EXPECT_TRUE(WarnedAbout("rocket"));
}

TEST_F(PlayerInfoLoadTest, WithoutTheSaltNothingIsReadOrWritten) {
    // Has to come before the resource folder is switched, because writing with the default salt
    // needs the salt to be found.
    WritePayload(FullPayload());
    const std::string original = ReadWholeFile(folder() / "playerdata.0");
    const std::filesystem::path noSecrets = folder() / "no-secrets";
    std::filesystem::create_directories(noSecrets);
    engine::Resources::SetFolder(noSecrets);
    Reload();

    PlayerInfo& profile = Profile();
    EXPECT_EQ(profile.amountOfKeys(), 5);
    profile.SaveIfDirty();
    // A failed save leaves the profile dirty, so a later attempt can still store the changes.
    EXPECT_TRUE(profile.dirty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Error saving player info: "));
    EXPECT_EQ(ReadWholeFile(folder() / "playerdata.0"), original);
    // The full payload went into the first slots, so a third file would mean that the failed save
    // had written something after all.
    EXPECT_FALSE(std::filesystem::exists(folder() / "playerdata.2"));
}

}  // namespace
}  // namespace ProfileTesting
