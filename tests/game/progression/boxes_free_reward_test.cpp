// The free-reward popup's data: the offers by type, doubled run coins, the daily login award, and the
// service object.
#include <gtest/gtest.h>

#include <string>

#include "boxes_spending_fixture.h"
#include "game/progression/free_reward_manager.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using BoxesTesting::RecordingScreens;
using Award = DailyWord::DailyWordReward;
using AwardType = DailyWord::DailyWordRewardType;

// Hands offers to FreeRewardManager and reads back the data prepared for the popup, along with the
// name of the screen that was pushed. An offer goes in through one of two SetFreeRewardType
// overloads, one taking a reward type and one a daily award, and replaces the offer before it. The
// service and its run-coins source outlive a single call, so tests clear the source when they end.
// Where RecordingScreens is added, its list shows that one popup is pushed per offer.
class BoxesFreeRewardTest : public BoxesSpendingFixture {
  protected:
    void TearDown() override {
        // The source is set through a static call and belongs to no one test. Left in place, it
        // would feed 1234 coins to a later test that expects 0 without run statistics.
        FreeRewardManager::SetRunCoinsSource({});
        BoxesSpendingFixture::TearDown();
    }

    FreeRewardManager& Service() {
        FreeRewardManager* service = FreeRewardManager::Instance();
        // ASSERT_NE works only in functions returning void, so a null service is recorded here
        // with EXPECT_NE.
        EXPECT_NE(service, nullptr);
        return *service;
    }
};

TEST_F(BoxesFreeRewardTest, EachTypeOffersItsAmountTextAndButtons) {
    RecordingScreens& screens = Add<RecordingScreens>("UI");
    // The descriptions are compared exactly, including the leading space that the coins, keys,
    // viewcoins and viewkeys texts have and the others lack.
    const struct {
        FreeRewardType type;
        int num;
        const char* description;
        bool startGame;
        bool showAdDelay;
        bool useCloseBtn;
    } cases[] = {
        {FreeRewardType::coins, 200, " 200 Coins Reward", false, true, false},
        {FreeRewardType::keys, 1, " 1 Gem Reward", false, true, false},
        {FreeRewardType::viewcoins, 300, " 300 Coins Reward", false, false, false},
        {FreeRewardType::viewkeys, 2, " 2 Gems Reward", false, false, false},
        {FreeRewardType::doublecoins, 75, "75 Coins Reward", false, false, false},
        {FreeRewardType::headstart2000, 1, "1 headstart2000 Reward", true, false, true},
        {FreeRewardType::scorebooster, 1, "1 scorebooster Reward", true, false, true},
        {FreeRewardType::notset, 0, "", false, false, false},
    };
    for (const auto& c : cases) {
        int taken = 0;
        // The amount 75 goes to every type, but only doublecoins uses it: coins still offers 200
        // and keys still offers 1.
        Service().SetFreeRewardType(
            c.type, [&taken] { ++taken; }, 75);
        const FreeRewardPopupData& data = Service().GetRewardPopupData();
        const std::string where(engine::EnumName(c.type));
        EXPECT_EQ(data.rewardType, c.type) << where;
        EXPECT_EQ(data.num, c.num) << where;
        EXPECT_EQ(data.popupDescription, c.description) << where;
        EXPECT_EQ(data.startGame, c.startGame) << where;
        EXPECT_EQ(data.showAdDelay, c.showAdDelay) << where;
        EXPECT_EQ(data.useCloseBtn, c.useCloseBtn) << where;
        EXPECT_FALSE(data.closeCallback) << where;
        ASSERT_TRUE(data.getCallback) << where;
        // The test runs the callback itself once. A count of 1 afterwards also shows that
        // preparing the offer did not run it already.
        data.getCallback();
        EXPECT_EQ(taken, 1) << where;
        // Calling back() on an empty vector is undefined, so this check must stop the test first.
        ASSERT_FALSE(screens.pushed.empty()) << where;
        EXPECT_EQ(screens.pushed.back(), "GetFreeRewardPopup") << where;
    }
    // One push per offer, eight in all; the notset offer pushes the popup too.
    EXPECT_EQ(screens.pushed.size(), std::size(cases));
}

TEST_F(BoxesFreeRewardTest, DoubledCoinsWithoutAnAmountAreTheCurrentRunsCoins) {
    // An amount of 0 means "ask the run-coins source". With no source set the offer is 0 coins;
    // once the source returns 1234, the same call offers 1234.
    Service().SetFreeRewardType(FreeRewardType::doublecoins, {}, 0);
    EXPECT_EQ(Service().GetRewardPopupData().num, 0) << "no run statistics yet";

    FreeRewardManager::SetRunCoinsSource([] { return 1234; });
    Service().SetFreeRewardType(FreeRewardType::doublecoins, {}, 0);
    EXPECT_EQ(Service().GetRewardPopupData().num, 1234);
    EXPECT_EQ(Service().GetRewardPopupData().popupDescription, "1234 Coins Reward");
}

// The booster offer turns on startGame and useCloseBtn and carries a callback. The keys offer sets
// none of these, so anything still set afterwards would be left over from the first.
TEST_F(BoxesFreeRewardTest, ANewOfferReplacesEverythingOfTheLastOne) {
    Service().SetFreeRewardType(FreeRewardType::scorebooster, [] {});
    Service().SetFreeRewardType(FreeRewardType::keys, {});
    const FreeRewardPopupData& data = Service().GetRewardPopupData();
    EXPECT_FALSE(data.startGame);
    EXPECT_FALSE(data.useCloseBtn);
    EXPECT_FALSE(data.getCallback);
}

// Watching doubles the amount before the text is built: 150 coins become 300 and 2 keys become 4,
// while unwatched awards keep their own number. The box award stays at notset and 0 even when
// watched.
TEST_F(BoxesFreeRewardTest, TheDailyAwardIsOfferedDoubledWhenWatched) {
    RecordingScreens& screens = Add<RecordingScreens>("UI");
    const struct {
        Award award;
        bool watched;
        FreeRewardType type;
        int num;
        const char* description;
    } cases[] = {
        {{AwardType::Coins, 150, Chest::Type::Normal}, true, FreeRewardType::coins, 300, "300 Coins Reward"},
        {{AwardType::Coins, 150, Chest::Type::Normal}, false, FreeRewardType::coins, 150, "150 Coins Reward"},
        {{AwardType::Keys, 2, Chest::Type::Normal}, false, FreeRewardType::keys, 2, "2 Gem Reward"},
        {{AwardType::Keys, 2, Chest::Type::Normal}, true, FreeRewardType::keys, 4, "4 Gem Reward"},
        // A box of the day fills nothing but the callback.
        {{AwardType::Chest, 1, Chest::Type::Super}, true, FreeRewardType::notset, 0, ""},
    };
    for (const auto& c : cases) {
        Service().SetFreeRewardType(c.award, c.watched, [] {});
        const FreeRewardPopupData& data = Service().GetRewardPopupData();
        EXPECT_EQ(data.rewardType, c.type) << c.description;
        EXPECT_EQ(data.num, c.num) << c.description;
        EXPECT_EQ(data.popupDescription, c.description);
        EXPECT_FALSE(data.showAdDelay);
        EXPECT_FALSE(data.useCloseBtn);
        EXPECT_TRUE(data.getCallback);
    }
    // Comparing the whole list checks the number of pushes as well as the name: five offers, five
    // popups, the box award included.
    EXPECT_EQ(screens.pushed, std::vector<std::string>(std::size(cases), "GetFreeRewardPopup"));
}

// No screens object is added here, so there is nowhere to push the popup. The data must still be
// filled in, and the absence must not count as an error in the log.
TEST_F(BoxesFreeRewardTest, WithoutScreensTheDataIsPreparedAllTheSame) {
    Service().SetFreeRewardType(FreeRewardType::viewcoins, {});
    EXPECT_EQ(Service().GetRewardPopupData().num, 300);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// The second Instance() call must return the object the first one gave, and the search of the
// world confirms that no second service was made along the way.
TEST_F(BoxesFreeRewardTest, TheServiceLivesOnOnePersistentObjectOfItsOwn) {
    FreeRewardManager* first = FreeRewardManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "FreeRewardManager");
    EXPECT_EQ(FreeRewardManager::Instance(), first);
    EXPECT_EQ(world().FindObjectsOfType<FreeRewardManager>().size(), 1u);
}

}  // namespace
