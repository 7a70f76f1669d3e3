// --prepared-profile: parsed from the command line and written into the save before the first scene, on
// top of whatever the stored profile holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/prepared_profile.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "tests/app/parse_options.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/run/fatal_hit.h"
#include "tests/support/temp_folder.h"

namespace {

using AppTesting::Parse;

// The flag stands alone and takes no value, so the form with an attached value is refused as a
// whole.
TEST(PreparedProfileOption, IsAFlagOfItsOwn) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        bool prepared;
    };
    const std::vector<Case> cases = {
        {{}, true, false},
        {{"--prepared-profile"}, true, true},
        {{"--headless", "--prepared-profile", "--frames", "5"}, true, true},
        {{"--prepared-profile=yes"}, false, false},
    };
    for (const Case& c : cases) {
        AppOptions options;
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(Parse(c.args, options), c.accepted) << shown;
        if (c.accepted) {
            EXPECT_EQ(options.preparedProfile, c.prepared) << shown;
        }
    }
}

// The packaged tables and a persistent folder of its own; the profile is read back from the save.
class PreparedProfileTest : public ::testing::Test {
  protected:
    // The folders are set before the reset, so singletons built afterwards load from this test's
    // empty folder and the packaged tables.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Files::SetPersistentDataPath(folder.path());
        engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources");
        engine::Singletons::ResetAll();
    }
    void TearDown() override {
        // The profile in memory is dropped too, so it does not outlive the folder it was loaded
        // from.
        engine::Singletons::ResetAll();
        engine::Resources::SetFolder({});
        engine::Files::SetPersistentDataPath({});
        engine::Log::SetConsoleEnabled(true);
    }
    // Drops the profile in memory, so the next use loads it from the save.
    static PlayerInfo& Reloaded() {
        engine::Singletons::ResetAll();
        return PlayerInfo::Instance();
    }
    static AppOptions Prepared() {
        AppOptions options;
        options.preparedProfile = true;
        return options;
    }
    // Only the start of the file name is compared, so a save counts whatever follows that prefix.
    // Subfolders are not searched.
    bool SaveWritten() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("playerdata", 0) == 0) return true;
        return false;
    }
    engine::test::TempFolder folder;
};

// Preparing raises amounts but does not lower them: 4 keys become kPreparedKeys, while 25 keys and
// 7 head starts stay as they are. The 777 coins are there to show that a value outside the
// preparation survives it.
TEST_F(PreparedProfileTest, TopsUpTheStoredProfileAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::int32_t keys;
        std::int32_t headStarts;
        std::int32_t keysAfter;
        std::int32_t headStartsAfter;
    };
    const std::vector<Case> cases = {
        {"empty", 0, 0, kPreparedKeys, kPreparedHeadStarts},
        {"some", 4, 1, kPreparedKeys, kPreparedHeadStarts},
        {"more than prepared", 25, 7, 25, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so it is emptied and made again to keep the save of one case
        // out of the next.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        {
            PlayerInfo& stored = Reloaded();
            stored.SetAmountOfCoins(777);
            stored.SetAmountOfKeys(c.keys);
            // The call takes a difference, not a total. With 2 head starts held and 7 wanted, it
            // would add 5.
            stored.IncreaseUpgradeAmount(PropType::headstart2000,
                                         c.headStarts - stored.GetUpgradeAmount(PropType::headstart2000));
            // Stored as false, so the true expected below can only come from PrepareProfile.
            stored.SetTutorialCompleted(false);
            stored.SaveIfDirty();
        }
        // Makes PrepareProfile start from the save, as a new launch would, and not from the object
        // changed just above.
        engine::Singletons::ResetAll();
        PrepareProfile(Prepared());
        // Loading once more shows that the changes were saved, since anything changed only in
        // memory is lost here.
        const PlayerInfo& profile = Reloaded();
        EXPECT_TRUE(profile.tutorialCompleted());
        EXPECT_EQ(profile.amountOfKeys(), c.keysAfter);
        EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), c.headStartsAfter);
        EXPECT_EQ(profile.amountOfCoins(), 777);
    }
}

TEST_F(PreparedProfileTest, AFreshProfileIsSavedPrepared) {
    // Nothing was stored first, so this covers a launch with no save at all.
    PrepareProfile(Prepared());
    ASSERT_TRUE(SaveWritten());
    const PlayerInfo& profile = Reloaded();
    EXPECT_TRUE(profile.tutorialCompleted());
    EXPECT_EQ(profile.amountOfKeys(), kPreparedKeys);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headstart2000), kPreparedHeadStarts);
}

// The queue as origin, type, amount and runner, in queue order.
struct Queued {
    CelebrationRewardOrigin origin;
    CelebrationRewardType type;
    std::int32_t amount;
    Characters::CharacterType runner;
    // There is no Uid among the members, so comparing queues ignores the ids; they are checked
    // separately where the queue is first tested.
    bool operator==(const Queued&) const = default;
};

std::vector<Queued> QueueOf(const PlayerInfo& profile) {
    std::vector<Queued> out;
    for (const CelebrationReward& r : profile.pendingRewards())
        out.push_back({r.CelebrationRewardOrigin, r.rewardType, r.amount, r.characterType});
    return out;
}

// GoogleTest finds this function through the argument's namespace and uses it when a comparison
// fails, so a mismatch shows names and amounts and not raw bytes.
void PrintTo(const Queued& q, std::ostream* os) {
    *os << engine::EnumName(q.origin) << " " << engine::EnumName(q.type) << " " << q.amount << " "
        << static_cast<int>(q.runner);
}

// A box gives no runner, yet the field still has a value. The test with the mini box leaves
// characterType unset and expects this same one.
const Queued kBox{CelebrationRewardOrigin::Chest, CelebrationRewardType::coins, kPreparedBoxCoins,
                  Characters::CharacterType::ovela};
const Queued kSuperBox{CelebrationRewardOrigin::SuperChest, CelebrationRewardType::keys,
                       kPreparedSuperBoxKeys, Characters::CharacterType::ovela};
// The amount is 0 because the reward is the runner itself.
const Queued kUnlock{CelebrationRewardOrigin::CharacterUnlock, CelebrationRewardType::character, 0,
                     kPreparedUnlockedRunner};

TEST_F(PreparedProfileTest, QueuesTwoBoxesAndARunnerItOwnsForTheCelebration) {
    PrepareProfile(Prepared());
    const PlayerInfo& profile = Reloaded();
    EXPECT_EQ(QueueOf(profile), (std::vector<Queued>{kBox, kSuperBox, kUnlock}));
    // The unlock celebrates a runner the profile has, as a purchase leaves it.
    EXPECT_TRUE(profile.IsCollectionComplete(kPreparedUnlockedRunner));
    // Each queued reward has an id of its own, or a payout would take another with it.
    const auto& queue = profile.pendingRewards();
    // Asserted, not just expected, because the indexing below needs three entries.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_GT(queue[0].Uid, 0);
    // Inequality does not carry over from one pair to the next, so three ids need all three
    // comparisons.
    EXPECT_NE(queue[0].Uid, queue[1].Uid);
    EXPECT_NE(queue[1].Uid, queue[2].Uid);
    EXPECT_NE(queue[0].Uid, queue[2].Uid);
    EXPECT_EQ(profile.amountOfCoins(), 0) << "the box's coins are paid by the celebration, not here";
}

// Rewards still queued keep their places, and the missing ones are added at the end. Once the
// normal box is paid out, the super box and the unlock remain, and the next launch puts a new box
// after them.
TEST_F(PreparedProfileTest, ALaterLaunchQueuesOnlyWhatWasCelebratedSince) {
    struct Case {
        const char* name;
        std::vector<Queued> celebrated;  // paid out between the two launches
        std::vector<Queued> after;
    };
    const std::vector<Case> cases = {
        {"nothing celebrated", {}, {kBox, kSuperBox, kUnlock}},
        {"the normal box", {kBox}, {kSuperBox, kUnlock, kBox}},
        {"all three", {kBox, kSuperBox, kUnlock}, {kBox, kSuperBox, kUnlock}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        engine::Singletons::ResetAll();
        PrepareProfile(Prepared());
        {
            PlayerInfo& stored = Reloaded();
            // A copy, so that removing rewards inside the loop does not disturb the iteration.
            const std::vector<CelebrationReward> queue = stored.pendingRewards();
            // The match goes by origin, type, amount and runner, but the removal is given the
            // whole reward with the Uid it was saved with.
            for (const CelebrationReward& r : queue)
                if (std::find(c.celebrated.begin(), c.celebrated.end(),
                              Queued{r.CelebrationRewardOrigin, r.rewardType, r.amount, r.characterType}) !=
                    c.celebrated.end())
                    stored.RemovePendingReward(r);
            // The reset below drops the profile in memory, so without this save the second launch
            // would find the full queue again.
            stored.SaveIfDirty();
        }
        engine::Singletons::ResetAll();
        PrepareProfile(Prepared());
        EXPECT_EQ(QueueOf(Reloaded()), c.after);
    }
}

// The mini box has the type and amount of the normal box and differs in origin. A check for queued
// rewards that ignored the origin would take it for the normal box and leave that one out.
TEST_F(PreparedProfileTest, KeepsRewardsTheStoredProfileHadQueued) {
    {
        PlayerInfo& stored = Reloaded();
        CelebrationReward mini;
        mini.CelebrationRewardOrigin = CelebrationRewardOrigin::ChestMini;
        mini.rewardType = CelebrationRewardType::coins;
        mini.amount = kPreparedBoxCoins;
        mini.Uid = 42;
        stored.AddPendingReward(mini);
        stored.SaveIfDirty();
    }
    engine::Singletons::ResetAll();
    PrepareProfile(Prepared());
    const Queued mini{CelebrationRewardOrigin::ChestMini, CelebrationRewardType::coins, kPreparedBoxCoins,
                      Characters::CharacterType::ovela};
    // The stored reward stays at the front and the three prepared ones follow in their usual
    // order.
    EXPECT_EQ(QueueOf(Reloaded()), (std::vector<Queued>{mini, kBox, kSuperBox, kUnlock}));
}

TEST_F(PreparedProfileTest, WithoutTheOptionNothingIsWritten) {
    // Default options leave the flag off. The folder is checked directly, without loading a
    // profile first, so that nothing but PrepareProfile could have written to it.
    PrepareProfile(AppOptions{});
    EXPECT_FALSE(SaveWritten());
}

// The prepared profile on the main scene: its first run ends on the game-over screen, where the
// celebration opens both boxes, shows the runner unlock and the run's high score, and the game over then
// banks the run's coins.
class PreparedProfilePlayTest : public ContentTesting::ContentFixture {};

TEST_F(PreparedProfilePlayTest, TheFirstRunEndsInTheCelebrationOfWhatItQueued) {
    AppOptions options;
    options.preparedProfile = true;
    PrepareProfile(options);
    // The two boxes and the unlock. The steps are asserted because each one starts from the state
    // the one before has reached.
    ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 3);
    ASSERT_TRUE(LoadMerge());
    ASSERT_TRUE(StartRunFromTheFrontScreen());
    // A reference to the live profile, so the checks at the end read the amounts after the
    // payouts. The two numbers below are copies taken before the run.
    const PlayerInfo& profile = PlayerInfo::Instance();
    const std::int32_t coinsBefore = profile.amountOfCoins();
    const std::int32_t keysBefore = profile.amountOfKeys();
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    // The number is the limit of the wait, not a fixed delay, and it fails the test when the
    // condition is not met in time.
    ASSERT_TRUE(FramesUntil(ContentTesting::ReadyForAFatalHit, 15.0f));
    ContentTesting::HitFatallyWithNoContinueLeft();
    ASSERT_TRUE(FramesUntil([&] { return game->isDead; }, 2.0f));
    UIScreenController* screens = UIScreenController::Instance();
    ASSERT_TRUE(FramesUntil([&] { return screens->GetTopScreenName() == "GameoverUI"; }, 8.0f));
    // Checked before front() is called, which needs an entry in the queue.
    ASSERT_FALSE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(screens->popupQueue().front(), "CelebrationPopup");
    // Taken before the celebration, while the run's coins are still to be banked.
    const int runCoins = GameStats::Instance().coins();
    // The boxes wait for their taps; the unlock and the high score need only the continue taps.
    ASSERT_TRUE(TapThroughTheCelebration());
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
    // The keys can be checked here, as the celebration has paid them. The coins have to wait until
    // the count-up is over.
    EXPECT_EQ(profile.amountOfKeys(), keysBefore + kPreparedSuperBoxKeys);
    const auto* over = dynamic_cast<const GameOverScreen*>(screens->GetScreenFromCache("GameoverUI"));
    ASSERT_NE(over, nullptr);
    // The start of the count-up is awaited before its end. Waiting only for the end would succeed
    // at once if the count-up had not begun yet.
    ASSERT_TRUE(FramesUntil([&] { return over->IsCountingUpCoins(); }, 3.0f)) << "no count-up after it";
    ASSERT_TRUE(FramesUntil([&] { return !over->IsCountingUpCoins(); }, 8.0f));
    // With 0 coins before and 30 from the run, the total is kPreparedBoxCoins + 30, so a box paid
    // twice or not at all would show.
    EXPECT_EQ(profile.amountOfCoins(), coinsBefore + kPreparedBoxCoins + runCoins);
}

}  // namespace
