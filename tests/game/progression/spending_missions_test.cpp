// Purchases reach the real mission runner: a skip's coins do not count for the skipped mission, and a box
// bought in the shop finishes a box mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/progression/purchase_handler.h"
#include "game/progression/upgrades.h"
#include "game/ui/buy_button_ingame.h"
#include "missions_fixture.h"

namespace {

// Counts successful answers in place of the base class's own reaction, which this override does
// not call.
class AnsweredButton : public BuyButtonIngame {
  public:
    void PurchaseSuccessful() override { ++successes; }
    int successes = 0;
};

class SpendingMissionsTest : public MissionsTesting::MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // Only the two items bought here get a price. Each row is JSON text inside JSON, hence the
        // escaped quotes, and the table has to be written before LoadFile reads it.
        WriteResource("Text/Upgrades", R"({
            "skiptask3": "{\"numberOfTiers\":0,\"pricesRaw\":\"750\"}",
            "chest": "{\"numberOfTiers\":0,\"pricesRaw\":\"1000\"}"
        })");
        ASSERT_TRUE(Upgrades::LoadFile());
    }

    engine::World world;
    AnsweredButton& button = *world.CreateGameObject("Buy")->AddComponent<AnsweredButton>();
};

// skiptask3 skips the mission at index 2. Its 750 coins are added to missions 0 and 1, while
// mission 2 stays at 0. The goals of 5000 are far above the price, so no mission completes and the
// saved progress can be compared directly.
TEST_F(SpendingMissionsTest, TheCoinsOfASkipCountForEveryMissionButTheSkippedOne) {
    LoadMissions({{TaskType::SpendCoin, TaskTarget::SpendCoin}},
                 {{{TaskType::SpendCoin, 5000}, {TaskType::SpendCoin, 5000}, {TaskType::SpendCoin, 5000}}},
                 {{{TaskType::SpendCoin, 9000}, {TaskType::SpendCoin, 9000}, {TaskType::SpendCoin, 9000}}});
    Profile().SetAmountOfCoins(750);
    PurchaseHandler::Instance().PurchaseUpgrade(PropType::skiptask3, button);
    EXPECT_EQ(button.successes, 1);
    EXPECT_EQ(Profile().amountOfCoins(), 0);
    EXPECT_EQ((std::vector<std::int32_t>{Saved(0), Saved(1), Saved(2)}),
              (std::vector<std::int32_t>{750, 750, 0}));
}

// One purchase feeds two missions: the box completes mission 0, whose goal is 1, and its price
// puts mission 1 at 1000 of 5000.
TEST_F(SpendingMissionsTest, AShopBoxFinishesABoxMission) {
    LoadMissions(
        {{TaskType::SpendCoin, TaskTarget::SpendCoin}, {TaskType::BuyMysterybox, TaskTarget::BuyMysterybox}},
        {{{TaskType::BuyMysterybox, 1}, {TaskType::SpendCoin, 5000}, {TaskType::SpendCoin, 5000}}},
        {{{TaskType::SpendCoin, 9000}, {TaskType::SpendCoin, 9000}, {TaskType::SpendCoin, 9000}}});
    Profile().SetAmountOfCoins(1000);
    PurchaseHandler::Instance().PurchaseUpgrade(PropType::chest, button);
    EXPECT_TRUE(Missions().GetTaskInfo(0).complete);
    EXPECT_EQ(Saved(1), 1000);
}

}  // namespace
