// Prices rise with each story set reached and stop rising in the repeatable sets, once the mission files
// are read.
#include <gtest/gtest.h>

#include "engine/core/singletons.h"
#include "game/progression/upgrade.h"
#include "missions_fixture.h"

namespace MissionsTesting {
namespace {

class MissionPriceLevelTest : public MissionsFixture {
  protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        upgrade_.pricesRaw = {100, 200, 400};
        upgrade_.levelPriceMultiplyer = 50;
    }

    Upgrade upgrade_;
};

TEST_F(MissionPriceLevelTest, PricesFollowThePlayersSet) {
    const MissionSet jumps = {{TaskType::Jump, 1}, {TaskType::Jump, 1}, {TaskType::Jump, 1}};
    EXPECT_EQ(upgrade_.getPrice(2), 400) << "without mission files every price is its base price";

    LoadMissions({{TaskType::Jump, TaskTarget::Jump}}, {jumps, jumps, jumps, jumps}, {jumps, jumps});
    EXPECT_EQ(upgrade_.getPrice(2), 400);

    Missions().SetCurrentTaskSet(3);
    EXPECT_EQ(upgrade_.getPrice(2), 550);

    Missions().PlayerDidThis(TaskTarget::Jump, 1, -1);
    ASSERT_EQ(Missions().currentTaskSet(), 4);
    EXPECT_EQ(upgrade_.getPrice(2), 600);
    EXPECT_EQ(upgrade_.getPrice(0), 300);

    Missions().SetCurrentTaskSet(5);
    EXPECT_EQ(upgrade_.getPrice(2), 600) << "the repeatable sets raise nothing";

    engine::Singletons::ResetAll();
    EXPECT_EQ(upgrade_.getPrice(2), 400);
}

}  // namespace
}  // namespace MissionsTesting
