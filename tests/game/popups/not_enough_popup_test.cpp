// The not-enough-keys popup over a continue offer and outside a run: its labels from the purchase side, its
// free video that grants only for a watched video, and its buy button bound by where it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/popups/not_enough_curency_popup.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/player_info.h"
#include "game/progression/purchase_handler.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_message_center.h"
#include "tests/game/popups/save_me_fixture.h"

namespace PopupTesting {
namespace {

class NotEnoughPopupTest : public SaveMeFixture {
  protected:
    // One key short of a continue of 2, from the key button.
    void ShortOfKeys() {
        PlayerInfo::Instance().SetAmountOfKeys(1);
        Offer(2);
        Seconds(1.5f);
        Tap(kUseKeys);
        Frame();
        ASSERT_EQ(controller->GetCurrentPopupName(), "NotEnoughCurencyPopup") << Complaints();
    }
    std::string BuyHandler() { return Find(kBuy)->GetComponent<UIButtonMessageCenter>()->functionName; }
    FreeRewardType Offered() { return FreeRewardManager::Instance()->GetRewardPopupData().rewardType; }
};

TEST_F(NotEnoughPopupTest, OverTheOfferItTellsOfTheKeysAndItsBuyGoesBackToTheRunningClock) {
    ShortOfKeys();
    EXPECT_EQ(Find(std::string(kNotEnough) + "/FreeVideo/Label")->GetComponent<engine::ui::Label>()->text,
              "Free Gems");
    EXPECT_FALSE(Find(std::string(kNotEnough) + "/Title")->GetComponent<engine::ui::Label>()->text.empty());
    EXPECT_EQ(BuyHandler(), "OnBuyClicked");
    EXPECT_EQ(Find(kNotEnough)->GetComponentInChildren<UIButtonChangeScreen>(true), nullptr);

    const float left = popup->getAnimationTimeLeft();
    Tap(kBuy);
    Frame();
    EXPECT_EQ(controller->GetCurrentPopupName(), "SaveMePopup");
    EXPECT_EQ(controller->GetTopScreenName(), "IngameUI") << "buy changes no screen in a run";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME) << "the flags stay until the offer ends";
    Seconds(1);
    EXPECT_LT(popup->getAnimationTimeLeft(), left - 0.9f);
    EXPECT_EQ(revive->skips + revive->revives, 0);
}

TEST_F(NotEnoughPopupTest, OfflineItsBuyLeavesItOpenOverTheOffer) {
    ShortOfKeys();
    engine::Http::SetNetworkReachableForTests(false);
    Tap(kBuy);
    Frame();
    // "NoNetworkPopup" is asked for above it; whether or not it shows, this popup stays.
    EXPECT_TRUE(controller->IsPopupAlreadyQueued("NotEnoughCurencyPopup"));
    EXPECT_TRUE(controller->IsPopupAlreadyQueued("SaveMePopup"));
    EXPECT_TRUE(Shown(kNotEnough));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(SaveMeManager::IsOfferOpen());
    EXPECT_EQ(revive->skips + revive->revives, 0);
}

TEST_F(NotEnoughPopupTest, TheFreeVideoGrantsOnlyForAWatchedVideo) {
    ads->videoLoaded = true;
    ShortOfKeys();
    Tap(kFreeVideo);
    ASSERT_EQ(ads->videos.size(), 1u);
    EXPECT_EQ(ads->videos[0].rewardId, NotEnoughCurencyPopup::kRewardFreeCurrency);
    ASSERT_TRUE(ads->videos[0].rewarded);
    // A video that failed to load reports false.
    ads->videos[0].rewarded(false);
    EXPECT_EQ(Offered(), FreeRewardType::notset);
    ads->videos[0].rewarded(true);
    EXPECT_EQ(Offered(), FreeRewardType::viewkeys);
}

TEST_F(NotEnoughPopupTest, OutsideARunBuyOpensTheCoinStore) {
    game->IsInGame.SetValue(false);
    controller->PushScreen(std::string("FrontUI"));
    Frame();
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(3);
    Frame();
    ASSERT_EQ(controller->GetCurrentPopupName(), "NotEnoughCurencyPopup") << Complaints();
    EXPECT_EQ(BuyHandler(), "OnOkClicked");
    Tap(kCancel);
    Frame();
    EXPECT_TRUE(NoPopup());
    EXPECT_EQ(revive->skips, 0);
    EXPECT_EQ(Logged("no continue offer is open"), 0);
}

}  // namespace
}  // namespace PopupTesting
