/*
 * Gives each profile test its own temporary folder, hand-set clock, small design tables and log
 * capture, and takes them down afterwards. A test puts a payload on disk, drops the in-memory
 * singletons and lets the next profile access load it. Reading a save back goes through the file
 * utilities and not through the profile, so it shows what was really stored. The engine settings
 * changed here are shared by the whole process, so setup and teardown have to stay paired. The
 * full payload is the common starting point, and tests change single entries of it by enum name.
 */
#include "player_info_fixture.h"

#include <cstdlib>

#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "game/common/byte_stream.h"
#include "game/common/file_util.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/moto_data.h"
#include "game/progression/profile_salt.h"
#include "game/progression/upgrades.h"
#include "game/race/top_run_data.h"

namespace ProfileTesting {

engine::DateTime StartTime() {
    return *engine::DateTime::FromParts(2024, 3, 1, 12, 0, 0);
}

void PlayerInfoFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-profile-XXXXXX").string();
    // mkdtemp writes the real folder name over the X characters in the buffer, so the pattern must
    // be a writable string and is usable as a path only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    clock_ = std::make_shared<engine::FakeClock>(StartTime());
    engine::Clock::SetSource(clock_);
    engine::Files::SetPersistentDataPath(folder_);
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "profile" / "Resources");
    // Runs once the clock and folders point at this test's own, so a singleton created from here
    // on works with those and not with an earlier test's.
    engine::Singletons::ResetAll();
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(MotoDatas::Load());
    ASSERT_TRUE(Upgrades::LoadFile());
    ASSERT_TRUE(CharacterThemes::LoadFile());
    engine::Log::SetConsoleEnabled(false);
    // Capturing starts after the tables have loaded, so messages from that loading do not count in
    // a test's log checks.
    log_ = std::make_unique<engine::LogCapture>();
}

void PlayerInfoFixture::TearDown() {
    log_.reset();
    engine::Log::SetConsoleEnabled(true);
    engine::Singletons::ResetAll();
    engine::Resources::SetFolder({});
    engine::Files::SetPersistentDataPath({});
    engine::Clock::ResetSource();
    std::error_code ignored;
    // The error_code overload reports a failed cleanup instead of throwing out of TearDown.
    std::filesystem::remove_all(folder_, ignored);
}

void PlayerInfoFixture::Reload() {
    engine::Singletons::ResetAll();
}

void PlayerInfoFixture::WritePayload(const ProfilePayload& payload, std::string_view salt) {
    Zarvo::Common::ByteWriter writer;
    payload.WriteTo(writer);
    // An empty salt selects the profile's own, so that one must be loadable here. A salt passed in
    // is used as it is and ProfileSalt is not asked.
    const std::string secret = salt.empty() ? *ProfileSalt::Get() : std::string(salt);
    Zarvo::Common::FileUtil::Save(SaveBasePath(), writer.buffer(), secret, 0,
                                  static_cast<std::int32_t>(writer.size()), 1, 5);
}

std::vector<std::uint8_t> PlayerInfoFixture::SavedBytes() const {
    return Zarvo::Common::FileUtil::Load(SaveBasePath(), *ProfileSalt::Get(), std::nullopt, true);
}

ProfilePayload PlayerInfoFixture::SavedPayload() const {
    return ProfilePayload::Read(SavedBytes());
}

bool PlayerInfoFixture::AnySaveFile() const {
    return !Zarvo::Common::FileUtil::GetFilesForPath(SaveBasePath(), false).empty();
}

ProfilePayload PlayerInfoFixture::FullPayload() {
    CelebrationReward box;
    box.CelebrationRewardOrigin = CelebrationRewardOrigin::Chest;
    box.rewardType = CelebrationRewardType::coins;
    box.amount = 500;
    box.Uid = 1001;
    CelebrationReward ride;
    ride.CelebrationRewardOrigin = CelebrationRewardOrigin::MotoUnlock;
    ride.rewardType = CelebrationRewardType::moto;
    ride.moto = "Comet";
    ride.characterType = Characters::CharacterType::tirsa;
    ride.characterThemeIndex = 1;
    ride.powerupType = PropType::flypack;
    // Does not fit in 32 bits, so a Uid narrowed while being written or read would come back
    // changed.
    ride.Uid = 9000000000LL;
    ride.score = 77;

    TopRunData identity;
    identity.playerName = "Ruby";
    identity.country = "DE";
    identity.weekstring = "202410";
    identity.hasGoldMedal = 1;
    identity.hasSliverMedal = 2;
    identity.hasBronzeMedal = 3;

    ProfilePayload payload;
    // Related values agree with each other: 1 March 2024 is day 31 + 29 + 1 = 61, which matches
    // both last-payout entries of the daily word, and the landing entries sit one day earlier, at
    // day 60.
    auto set = [&](Key key, std::string text) { SetValue(payload, key, std::move(text)); };
    set(Key::AmountOfCoins, "1234");
    set(Key::HighestScore, "98765");
    set(Key::AllCoinsCollectByRun, "45678");
    set(Key::DailyWord, "RUNNER");
    set(Key::DailyWordUnlockMask, "5");
    set(Key::DailyWordExpireTime, "03/02/2024 10:11:12");
    set(Key::DailyWordPayedOut, "True");
    set(Key::DailyLandingPayedOut, "True");
    set(Key::CurrentCharacter, "2");
    set(Key::CurrentTaskSet, "4");
    set(Key::AmountOfChestesOpened, "7");
    set(Key::AmountOfSuperChestesOpened, "3");
    set(Key::HasFirstMBKey, "True");
    set(Key::HasFirstSMBKey, "True");
    set(Key::TutorialCompleted, "True");
    set(Key::WeeklyHighestScore, "5555");
    set(Key::DoubleCoins, "True");
    set(Key::NumberOfRunsSinceLastGuideline, "2");
    set(Key::CurrentMoto, "Roadster");
    set(Key::UnlockedMotos, "Roadster,True,Comet,False");
    set(Key::HasShownTaskPopup, "True");
    set(Key::ShouldShowTaskPopup, "True");
    set(Key::ShouldShownPlayerMenuPopup, "True");
    set(Key::HasShownPlayerMenuPopup, "True");
    set(Key::HasShownKeysPopup, "True");
    set(Key::CurrentTaskSetProgress, "3,0,11");
    set(Key::CollectedCharacterSymbols, "0,4,0,0,9,0");
    set(Key::DailyWordInRow, "3");
    set(Key::DailyLandingInRow, "6");
    set(Key::DailyWordLastPayoutDayOfYear, "61");
    set(Key::DailyLandingLastPayoutDayOfYear, "60");
    set(Key::TaskCompletedSum, "5");
    set(Key::HasCharacterBeenSeen, "ovela,True,tirsa,False");
    set(Key::AmountOfKeys, "42");
    set(Key::CharacterLastSelectedThemes, "ovela,2");
    set(Key::PendingRewards, box.ToString() + ";" + ride.ToString());
    set(Key::CharacterThemesUnlocked, "ovela-1,2;tirsa-1");
    set(Key::PendingTopRunList, "Zed,4,12345,DE;Ann,5,999,FR");
    set(Key::TopRunData, identity.ToJson());
    set(Key::IsSaveMePopupEnabled, "True");
    set(Key::NumberOfRuns, "17");
    set(Key::LastShowWatchVideoPopupDate, "02/28/2024 08:00:00");
    set(Key::HasRemoveAds, "True");
    set(Key::FirstInstallDate, "01/15/2023 23:59:59");
    set(Key::Stats, "TaskCompleted=4;KeysCollected=2");
    set(Key::AmountOfMiniChestesOpened, "2");
    set(Key::DailyWordLastPayoutDate, "03/01/2024 00:00:00");
    set(Key::DailyLandingLastPayoutDate, "02/29/2024 00:00:00");
    payload.amounts = {{PropType::headstart2000, 2}, {PropType::chest, 1}, {PropType::scorebooster, 3}};
    payload.tiers = {{PropType::flypack, 2},
                     {PropType::coinmagnet, 1},
                     {PropType::doubleMultiplier, 0},
                     {PropType::hhelmet, 2}};
    return payload;
}

void SetValue(ProfilePayload& payload, Key key, std::string text) {
    // The entry name is the enumerator's spelling, so renaming a Key also renames the entry these
    // tests write.
    payload.values.Set(std::string(engine::EnumName(key)), std::move(text));
}

// Copies every other entry into a new dictionary in the old order and swaps it in. Removing a key
// that is not there leaves the contents as they were.
void RemoveValue(ProfilePayload& payload, Key key) {
    const std::string name(engine::EnumName(key));
    Zarvo::Common::OrderedDictionary<std::string, std::string> kept;
    for (const auto& [entry, text] : payload.values) {
        if (entry != name) kept.Set(entry, text);
    }
    payload.values = std::move(kept);
}

}  // namespace ProfileTesting
