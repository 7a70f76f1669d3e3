// The celebration hand-off: the game-over screen and the celebration popup, the celebration over other
// screens and popups, the unlock celebrations and the payout of celebrated rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/resources.h"
#include "engine/ui/panel.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "tests/game/progression/reward_record.h"
#include "tests/game/ui/popup_steps.h"
#include "tests/game/ui/screen_fixture.h"

namespace ScreenTesting {
namespace {

using Strings = std::vector<std::string>;

using RewardTesting::Reward;

// Only the calls of the named objects.
Strings StepsOf(const Strings& steps, const Strings& objects) {
    // Steps keep the order in which they happened, whatever the order of the names. The dot added
    // to each name stops it from matching a longer one, and entries such as "OnChangedScreen
    // CelebrationPopup" drop out because they do not begin with the object.
    Strings kept;
    for (const std::string& step : steps)
        for (const std::string& object : objects)
            if (step.starts_with(object + ".")) kept.push_back(step);
    return kept;
}

// Records the calls on screens and popups as strings and compares their order. TakeSteps both
// returns and forgets them, so each list covers only what happened since the last one.
class CelebrationTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // This flag is static and outlives a test, so it is put back both here and in TearDown.
        RewardManager::canShowMultipleQueuedCelebrations = false;
        MakeScene();
        // Puts popup events such as "OnPopupShown" in the same list as the screens' own calls, so
        // that their order can be compared.
        RecordPopupEvents(*controller);
        // Drops what was recorded while the scene was being made.
        TakeSteps();
    }
    void TearDown() override {
        RewardManager::canShowMultipleQueuedCelebrations = false;
        ScreenFixture::TearDown();
    }
    PlayerInfo& Profile() { return PlayerInfo::Instance(); }
    void OnePendingReward() {
        // Replaces the whole list, so one reward is pending however often this is called. The last
        // two arguments are the amount, 100, and the Uid, 7.
        Profile().SetPendingRewards(
            {Reward(CelebrationRewardOrigin::Chest, CelebrationRewardType::coins, 100, 7)});
    }
    bool Shown(const std::string& name) const {
        const UIBaseScreen* screen = Cached(name);
        // A screen that has not been loaded is not cached and counts as not shown.
        return screen && screen->isActive();
    }
    int RootDepth(const std::string& name) const {
        // Works only for a screen that is loaded and has a panel on its root object; neither is
        // checked.
        return Cached(name)->gameObject()->GetComponent<engine::ui::Panel>()->depth;
    }
};

// The set-up has two halves. Without rewards the second runs within the push; with a reward it
// waits until the celebration is closed.
TEST_F(CelebrationTest, TheGameOverSetUpFinishesOnceAfterTheCelebrationOrAtOnceWithoutRewards) {
    const struct {
        bool pending;
        // Steps expected from the push; onClose holds those expected from the ClosePopup after it.
        Strings onShow;
        Strings onClose;
    } cases[] = {
        {false, {"GameoverUI.Show", "GameoverUI.SetupBeforeChest", "GameoverUI.SetupAfterChest"}, {}},
        {true,
         {"GameoverUI.Show", "GameoverUI.SetupBeforeChest", "GameoverUI.LooseFocus", "CelebrationPopup.Show"},
         {"CelebrationPopup.Hide", "GameoverUI.GainFocus", "GameoverUI.SetupAfterChest"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pending ? "with pending rewards" : "without");
        // The first row must have nothing pending, whatever the profile held before.
        Profile().SetPendingRewards({});
        if (c.pending) OnePendingReward();
        // Put back for each row, because showing the celebration over the game-over screen turns
        // it on.
        RewardManager::canShowMultipleQueuedCelebrations = false;
        controller->PushScreen("GameoverUI");
        const Strings objects{"GameoverUI", "CelebrationPopup"};
        EXPECT_EQ(StepsOf(TakeSteps(), objects), c.onShow);
        EXPECT_EQ(RewardManager::canShowMultipleQueuedCelebrations, c.pending)
            << "over the game-over screen every queued reward is shown";
        // In the row without rewards there is no popup to close, and the call is expected to leave
        // no step.
        controller->ClosePopup(nullptr);
        EXPECT_EQ(StepsOf(TakeSteps(), objects), c.onClose) << "the game-over screen stays behind it";
        EXPECT_TRUE(Shown("GameoverUI"));
        EXPECT_TRUE(controller->IsPopupQueueEmpty());
    }
}

TEST_F(CelebrationTest, AMissingCelebrationStillFinishesTheGameOverSetUp) {
    // Shown once while the templates can still be found, so that only the celebration fails to
    // load later.
    controller->PushScreen("GameoverUI");
    ASSERT_TRUE(Shown("GameoverUI"));
    TakeSteps();
    // Resources where no celebration template can be found; the game-over screen is cached already.
    engine::Resources::SetFolder(std::filesystem::path(ZARVO_TEST_DATA_DIR) / "screens" / "no-such-folder");
    // Set only now: pending at the first push, it would have brought up the celebration there.
    OnePendingReward();
    controller->PushScreen("GameoverUI");
    // The screen loses focus and gets it back although no popup appeared, and the second half of
    // the set-up follows, so the player is not left on a half-built screen.
    EXPECT_EQ(StepsOf(TakeSteps(), {"GameoverUI"}),
              (Strings{"GameoverUI.Show", "GameoverUI.SetupBeforeChest", "GameoverUI.LooseFocus",
                       "GameoverUI.GainFocus", "GameoverUI.SetupAfterChest"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Popup \"CelebrationPopup\" could not be loaded"));
    EXPECT_TRUE(controller->IsPopupQueueEmpty());
    EXPECT_FALSE(controller->popupActive());
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1) << "the reward waits for the next celebration";
}

TEST_F(CelebrationTest, OverAnotherScreenTheScreenIsHiddenAndShownAgain) {
    controller->PushScreen("RankScreen");
    TakeSteps();
    controller->QueuePopup("CelebrationPopup");
    // Compared in full, without StepsOf, because the events between the calls matter here.
    // RankScreen is really hidden, while the game-over screen only loses focus.
    EXPECT_EQ(TakeSteps(), (Strings{"OnPopupShown", "RankScreen.Hide", "RankScreen.LooseFocus",
                                    "CelebrationPopup.Show", "OnChangedScreen CelebrationPopup"}));
    // The flag is turned on over the game-over screen only, not over this one.
    EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations);
    controller->ClosePopup(nullptr);
    // The screen gets its focus before the closing events but is shown after them, just ahead of
    // "OnLastPopupClosed".
    EXPECT_EQ(TakeSteps(), (Strings{"CelebrationPopup.Hide", "RankScreen.GainFocus",
                                    "OnPopupClosed CelebrationPopup", "OnChangedScreen RankScreen",
                                    "OnPopupShown", "RankScreen.Show", "OnLastPopupClosed"}));
    EXPECT_TRUE(Shown("RankScreen"));
}

TEST_F(CelebrationTest, QueueChestNeverInterruptsAnotherPopup) {
    const struct {
        std::string front;  // empty: no popup
        Strings queueAfter;
        // Shows caused by QueueChest alone; a popup put in front beforehand is not counted.
        int celebrationShows;
    } cases[] = {
        {"", {"CelebrationPopup"}, 1},
        {"CelebrationPopup", {"CelebrationPopup"}, 0},  // stays in front, not shown a second time
        {"SaveMePopup", {"SaveMePopup"}, 0},
    };
    controller->PushScreen("RankScreen");
    for (const auto& c : cases) {
        SCOPED_TRACE("front " + c.front);
        while (!controller->IsPopupQueueEmpty()) controller->ClosePopup(nullptr);
        // Replaces the pending list, so the count below is 1 in each row.
        OnePendingReward();
        if (!c.front.empty()) controller->QueuePopup(c.front);
        // Drops the show of the front popup, which would otherwise be counted in the second row.
        TakeSteps();
        controller->QueueChest();
        // Behind SaveMePopup the celebration is not even queued, so it will not follow when that
        // popup closes.
        EXPECT_EQ(controller->popupQueue(), c.queueAfter);
        const Strings steps = TakeSteps();
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "CelebrationPopup.Show"), c.celebrationShows);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1) << "the rewards stay pending";
    }
}

TEST_F(CelebrationTest, ASecondRequestOverTheGameOverScreenRunsTheCelebrationAgainAboveItself) {
    OnePendingReward();
    controller->PushScreen("GameoverUI");
    ASSERT_EQ(controller->GetCurrentPopupName(), "CelebrationPopup");
    // Read before the second request, since the lift is measured against it.
    const int depth = RootDepth("CelebrationPopup");
    // The first celebration turned the flag on; cleared here, it can only be on again through
    // QueueChest.
    RewardManager::canShowMultipleQueuedCelebrations = false;
    TakeSteps();
    controller->QueueChest();
    EXPECT_TRUE(RewardManager::canShowMultipleQueuedCelebrations) << "a further pass over the rewards";
    EXPECT_EQ(RootDepth("CelebrationPopup"), depth + 1) << "lifted above its own highest panel";
    // The popup is up already, so it gains focus again and is not shown a second time.
    EXPECT_EQ(StepsOf(TakeSteps(), {"CelebrationPopup", "GameoverUI"}),
              (Strings{"CelebrationPopup.GainFocus", "GameoverUI.LooseFocus"}));
    // A single close is enough, because the second request added no further entry to the queue.
    controller->ClosePopup(nullptr);
    EXPECT_EQ(StepsOf(TakeSteps(), {"GameoverUI"}),
              (Strings{"GameoverUI.GainFocus", "GameoverUI.SetupAfterChest"}))
        << "once, for both requests";
}

// Each unlock adds to the pending list instead of replacing it, and closing the popup in between
// pays out nothing, so both rewards are still there at the end.
TEST_F(CelebrationTest, AnUnlockIsQueuedAsARewardSavedAndCelebrated) {
    controller->ShowUnlockAnimationForCharacter(Characters::CharacterType::kemmet, 2);
    controller->ClosePopup(nullptr);
    controller->ShowUnlockAnimationForMoto("Scooter");
    const std::vector<CelebrationReward>& pending = Profile().pendingRewards();
    // Stops the test here, because the lines below index both entries.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].CelebrationRewardOrigin, CelebrationRewardOrigin::CharacterUnlock);
    EXPECT_EQ(pending[0].rewardType, CelebrationRewardType::character);
    EXPECT_EQ(pending[0].characterType, Characters::CharacterType::kemmet);
    EXPECT_EQ(pending[0].characterThemeIndex, 2);
    EXPECT_EQ(pending[1].CelebrationRewardOrigin, CelebrationRewardOrigin::MotoUnlock);
    EXPECT_EQ(pending[1].rewardType, CelebrationRewardType::moto);
    EXPECT_EQ(pending[1].moto, "Scooter");
    EXPECT_FALSE(Profile().dirty()) << "saved to disk";
    EXPECT_EQ(controller->popupQueue(), (Strings{"CelebrationPopup"}));
    EXPECT_TRUE(Shown("CelebrationPopup"));
}

TEST_F(CelebrationTest, APayoutPaysByTypeRemovesTheRewardAndSaves) {
    const struct {
        const char* what;
        CelebrationRewardType type;
        // Read for the power-up type; the other rows leave it at _notset.
        PropType powerup;
        // Balances expected after the payout, not gains: every row starts from 100 coins, 5 keys
        // and no boosters.
        int coins, keys, boosters;
    } cases[] = {
        {"coins", CelebrationRewardType::coins, PropType::_notset, 100 + 250, 5, 0},
        {"keys", CelebrationRewardType::keys, PropType::_notset, 100, 5 + 250, 0},
        {"power-up", CelebrationRewardType::powerup, PropType::scorebooster, 100, 5, 250},
        {"ride", CelebrationRewardType::moto, PropType::_notset, 100, 5, 0},
    };
    // The ride row pays into none of the three balances, yet its reward is removed and the profile
    // saved like the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Balances are put back for each row, so the sums in the table do not build up.
        Profile().SetAmountOfCoins(100);
        Profile().SetAmountOfKeys(5);
        Profile().SetUpgradeAmount(PropType::scorebooster, 0);
        CelebrationReward paid = Reward(CelebrationRewardOrigin::ChestMini, c.type, 250, 41);
        paid.powerupType = c.powerup;
        // A second reward with Uid 42, which must survive the payout of 41. Its 9 coins would show
        // in the balance if it were paid too.
        const CelebrationReward kept =
            Reward(CelebrationRewardOrigin::Chest, CelebrationRewardType::coins, 9, 42);
        Profile().SetPendingRewards({paid, kept});
        controller->PayoutCelebrationReward(paid);
        EXPECT_EQ(Profile().amountOfCoins(), c.coins);
        EXPECT_EQ(Profile().amountOfKeys(), c.keys);
        EXPECT_EQ(Profile().GetUpgradeAmount(PropType::scorebooster), c.boosters);
        ASSERT_EQ(Profile().pendingRewards().size(), 1u);
        EXPECT_EQ(Profile().pendingRewards()[0].Uid, 42);
        EXPECT_FALSE(Profile().dirty()) << "saved";
    }
}

}  // namespace
}  // namespace ScreenTesting
