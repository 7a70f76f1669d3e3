// The save payload: every key written and read back, the layout and its counts, the fresh profile.
#include <gtest/gtest.h>

#include <cstring>

#include "game/progression/statistics.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"
#include "player_info_fixture.h"

namespace ProfileTesting {
namespace {

using CharacterType = Characters::CharacterType;

// Copying with memcpy lets the offset fall anywhere, aligned or not. Nothing checks the length, so
// the buffer must hold at least offset + 4 bytes.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));  // the test host is little-endian
    return value;
}

class PlayerInfoPayloadTest : public PlayerInfoFixture {};

TEST_F(PlayerInfoPayloadTest, EveryKeyIsReadAndWrittenBackUnchanged) {
    const ProfilePayload stored = FullPayload();
    WritePayload(stored);

    // The payload has to be on disk before the first call of Profile(), which is what loads it.
    PlayerInfo& profile = Profile();
    EXPECT_FALSE(profile.dirty());
    // The loaded profile is clean, so SaveIfDirty() would write nothing here. This call writes
    // without an unsaved change, which makes the round trip possible without altering a value.
    profile.TopRunDataHasChanged();  // writes at once

    const ProfilePayload saved = SavedPayload();
    // The loop below only looks up keys that were stored, so an extra key in the new save would
    // show up in the size alone.
    ASSERT_EQ(saved.values.size(), stored.values.size());
    for (const auto& [key, text] : stored.values) {
        const std::string* written = saved.values.Find(key);
        // The check stops the test before a null pointer is dereferenced on the next line.
        ASSERT_NE(written, nullptr) << key;
        EXPECT_EQ(*written, text) << key;
    }
    // A lookup by key cannot see the order of the entries, so the containers are compared as a
    // whole as well. The loop above stays useful because it names the key that differs.
    EXPECT_TRUE(saved.values == stored.values) << "entries are written in the save order";
    EXPECT_TRUE(saved.amounts == stored.amounts);
    EXPECT_TRUE(saved.tiers == stored.tiers);
}

TEST_F(PlayerInfoPayloadTest, StoredValuesReachTheirMembers) {
    WritePayload(FullPayload());
    const PlayerInfo& profile = Profile();

    EXPECT_EQ(profile.amountOfCoins(), 1234);
    EXPECT_EQ(profile.amountOfKeys(), 42);
    EXPECT_EQ(profile.highestScore(), 98765);
    EXPECT_EQ(profile.oldHighestScore(), 98765);
    EXPECT_EQ(profile.coinsCollectByRun(), 45678);
    EXPECT_EQ(profile.dailyWord(), "RUNNER");
    // 5 is binary 101, so bits 0 and 2 of the mask are set.
    EXPECT_EQ(static_cast<std::int32_t>(profile.dailyWordUnlockedMask()), 5);
    // The profile gives the time left as the stored end minus the current time. The expected value
    // is therefore worked out from StartTime(), and it holds as long as the test does not move the
    // clock.
    EXPECT_EQ(profile.dailyWordTimeLeft(),
              *engine::DateTime::FromParts(2024, 3, 2, 10, 11, 12) - StartTime());
    EXPECT_EQ(profile.currentCharacter(), CharacterType::kemmet);
    EXPECT_EQ(profile.currentTaskSet(), 4);
    EXPECT_EQ(profile.GetCurrentTaskProgress(2), 11);
    EXPECT_EQ(profile.GetCollectedSymbols(CharacterType::mirel), 9);
    EXPECT_EQ(profile.currentMoto(), "Roadster");
    EXPECT_TRUE(profile.IsMotoUnlocked("Roadster"));
    // "Comet" is the moto of a queued reward, checked below. Waiting in the queue does not unlock
    // it.
    EXPECT_FALSE(profile.IsMotoUnlocked("Comet"));
    EXPECT_TRUE(profile.IsThemeUnlockedForCharacter(CharacterType::ovela, 2));
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::ovela), 2);
    // The size is asserted because the next lines index element 1 directly.
    ASSERT_EQ(profile.pendingRewards().size(), 2u);
    // The value is above 4294967295, the largest unsigned 32-bit number, so it only survives if
    // the Uid is parsed and kept in 64 bits.
    EXPECT_EQ(profile.pendingRewards()[1].Uid, 9000000000LL);
    EXPECT_EQ(profile.pendingRewards()[1].moto, "Comet");
    EXPECT_EQ(profile.topRunData().playerName, "Ruby");
    EXPECT_EQ(profile.topRunData().hasBronzeMedal, 3);
    EXPECT_EQ(profile.pendingTopRun().GetCount(), 2);
    EXPECT_EQ(profile.stats()[Statistics::Stat::TaskCompleted], 4);
    // Loading must not mark the statistics as changed. Dirty statistics cause a write at each save
    // point, so a profile that was merely loaded would be saved again and again.
    EXPECT_FALSE(profile.stats().dirty);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::scorebooster), 3);
    EXPECT_EQ(profile.GetCurrentTier(PropType::hhelmet), 2);
    EXPECT_EQ(profile.firstInstallDate(), *engine::DateTime::FromParts(2023, 1, 15, 23, 59, 59));
    EXPECT_TRUE(profile.dailyLandingPayedOut());
    EXPECT_TRUE(profile.hasRemoveAds());
    EXPECT_TRUE(profile.isSaveMePopupEnabled());
    EXPECT_EQ(profile.numberOfRuns(), 17);
}

TEST_F(PlayerInfoPayloadTest, FreshProfileOnFirstStart) {
    PlayerInfo& profile = Profile();

    // Creating the profile writes nothing. It starts dirty instead, so the first save point puts
    // it on disk.
    EXPECT_FALSE(AnySaveFile());
    EXPECT_TRUE(profile.dirty());
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(profile.amountOfKeys(), 5);
    // -1 means that no mission set has been started; 0 is already a real set.
    EXPECT_EQ(profile.currentTaskSet(), -1);
    EXPECT_EQ(profile.currentMoto(), "Scooter");
    EXPECT_EQ(profile.currentCharacter(), CharacterType::ovela);
    EXPECT_EQ(profile.dailyWordTimeLeft(), engine::TimeSpan{});
    EXPECT_EQ(profile.firstInstallDate(), StartTime());
    EXPECT_EQ(profile.lastShowWatchVideoPopupDate(), StartTime());
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::chest), 0);
    EXPECT_EQ(profile.GetCurrentTier(PropType::flypack), 0);
    EXPECT_TRUE(profile.pendingRewards().empty());
    // With a start position of 0, rfind can only match at the beginning, so this is a prefix test.
    // The rest of the generated name is left open.
    EXPECT_EQ(profile.topRunData().playerName.rfind("Player", 0), 0u);
    EXPECT_EQ(profile.topRunData().country, "NOTSET");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0) << "a first start is silent";
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayerInfoPayloadTest, LayoutAndCountsOfAFreshSaveAndAfterTheFirstMissionSet) {
    // The numbers are pinned because the counts below depend on the set of keys. A new key has to
    // be weighed against the expected 45 and 46 entries.
    ASSERT_EQ(engine::EnumCount<Key>(), 49u);
    ASSERT_EQ(static_cast<int>(Key::AllCoinsCollectByRun), 46);
    ASSERT_EQ(static_cast<int>(Key::DailyLandingLastPayoutDate), 48);
    Profile().SaveIfDirty();
    EXPECT_FALSE(Profile().dirty());

    const std::vector<std::uint8_t> bytes = SavedBytes();
    // The first eight bytes are read directly: the format version at offset 0 and the number of
    // key and value entries at offset 4. ProfilePayload::Read alone could agree with a writer that
    // makes the same mistake.
    EXPECT_EQ(Int32At(bytes, 0), 1) << "format version";
    EXPECT_EQ(Int32At(bytes, 4), 45) << "no task progress before the first set";
    const ProfilePayload fresh = ProfilePayload::Read(bytes);
    EXPECT_EQ(fresh.values.Find("CurrentTaskSetProgress"), nullptr);
    EXPECT_EQ(fresh.values.Find("CollectCoinsDummyData"), nullptr);
    // Both sizes are asserted first, since the loops below index the order vectors with a running
    // counter and no bounds check.
    ASSERT_EQ(fresh.amounts.size(), 3u);
    ASSERT_EQ(fresh.tiers.size(), 4u);
    // Entries are written in a fixed order and even when they hold nothing: chest has amount 0 and
    // flypack tier 0 in a fresh profile, yet both are listed.
    const std::vector<PropType> amountOrder = {PropType::headstart2000, PropType::chest,
                                               PropType::scorebooster};
    const std::vector<PropType> tierOrder = {PropType::flypack, PropType::coinmagnet,
                                             PropType::doubleMultiplier, PropType::hhelmet};
    std::size_t i = 0;
    for (const auto& [type, amount] : fresh.amounts) EXPECT_EQ(type, amountOrder[i++]);
    i = 0;
    for (const auto& [type, tier] : fresh.tiers) EXPECT_EQ(type, tierOrder[i++]);
    EXPECT_EQ(*fresh.values.Find("AmountOfKeys"), "5");
    EXPECT_EQ(*fresh.values.Find("CurrentTaskSet"), "-1");
    EXPECT_EQ(*fresh.values.Find("FirstInstallDate"), "03/01/2024 12:00:00");

    // Starting set 0 with three tasks gives one zero per task, "0,0,0". Its progress entry now
    // exists, so the count goes from 45 to 46.
    Profile().InitCurrentTaskSet(0, 3, true);
    Profile().SaveIfDirty();
    const ProfilePayload started = SavedPayload();
    EXPECT_EQ(started.values.size(), 46u);
    EXPECT_EQ(*started.values.Find("CurrentTaskSetProgress"), "0,0,0");
}

TEST_F(PlayerInfoPayloadTest, DatesSurviveToTheSecond) {
    // The clock must be set before the first call of Profile(), because a new profile takes its
    // first install date from it.
    clock().SetUtcNow(*engine::DateTime::FromParts(2024, 12, 31, 23, 59, 58, 750));
    Profile().SetLastShowWatchVideoPopupDate(*engine::DateTime::FromParts(2025, 1, 2, 3, 4, 5, 999));
    Profile().SaveIfDirty();
    // The profile in memory could still hold the milliseconds, so the dates are compared only
    // after they have come back from the file.
    Reload();

    // The fraction is cut off and not rounded: 5.999 seconds come back as 5, where rounding would
    // give 6.
    EXPECT_EQ(Profile().lastShowWatchVideoPopupDate(), *engine::DateTime::FromParts(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(Profile().firstInstallDate(), *engine::DateTime::FromParts(2024, 12, 31, 23, 59, 58));
}

TEST_F(PlayerInfoPayloadTest, ChangesSurviveASaveAndALoad) {
    PlayerInfo& profile = Profile();
    profile.SetAmountOfCoins(300);
    profile.UnlockMoto("Comet");
    profile.UnlockTheme(CharacterType::tirsa, 1);
    profile.SetLastSelectedTheme(CharacterType::tirsa, 1);
    profile.CollectSymbol(CharacterType::mirel, 4);
    profile.IncreaseUpgradeAmount(PropType::chest, 2);
    // The tier goes up by one step from 0, hence the 1 expected after the load.
    profile.IncreasePowerupTier(PropType::coinmagnet);
    profile.stats().Set(Statistics::Stat::ChestesOpened, 3);
    profile.SaveIfDirty();
    Reload();

    // The object is fetched again after Reload(), so the values checked come from the file and not
    // from the instance changed above.
    const PlayerInfo& loaded = Profile();
    EXPECT_EQ(loaded.amountOfCoins(), 300);
    EXPECT_TRUE(loaded.IsMotoUnlocked("Comet"));
    EXPECT_TRUE(loaded.IsThemeUnlockedForCharacter(CharacterType::tirsa, 1));
    EXPECT_EQ(loaded.GetIndexForLastSelectedTheme(CharacterType::tirsa), 1);
    EXPECT_EQ(loaded.GetCollectedSymbols(CharacterType::mirel), 4);
    EXPECT_EQ(loaded.GetUpgradeAmount(PropType::chest), 2);
    EXPECT_EQ(loaded.GetCurrentTier(PropType::coinmagnet), 1);
    EXPECT_EQ(loaded.stats()[Statistics::Stat::ChestesOpened], 3);
    EXPECT_FALSE(loaded.dirty());
}

}  // namespace
}  // namespace ProfileTesting
