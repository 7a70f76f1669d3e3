// The weighted draw from a box's prize table and the record built from the drawn row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxes_spending_fixture.h"
#include "game/progression/chest.h"
#include "game/progression/reward_manager.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using BoxesTesting::Report;
using Type = Chest::Type;
using RewardType = CelebrationRewardType;

class BoxesRollTest : public BoxesSpendingFixture {
  protected:
    // Past the scripted first boxes, so every normal box rolls its table.
    void SetUp() override {
        // The base has to run first: it resets the singletons and points the storage at a new
        // folder, so the counters set below land in the profile that the test uses.
        BoxesSpendingFixture::SetUp();
        Profile().SetAmountOfChestesOpened(3);
        Profile().SetHasReceivedFirstMBKey(true);
    }

    // Replaces all three tables, leaving those for super and mini boxes empty. A test that rolls
    // one of these must load its own.
    void LoadNormalTable(const std::vector<std::string>& prizes) {
        LoadPrizeTables(ChestResource({Table(prizes), Table({}), Table({})}));
    }
};

// The weights add up to 4, so the rows end at shares 0.25, 0.25 and 1 of the sum. A draw of
// exactly 0.25 still belongs to the first row, and 0.2501 passes both the first and the zero row,
// whose range is empty, and lands on the third.
TEST_F(BoxesRollTest, WeightsOneZeroThreeGiveTheFirstRowUpToAQuarterAndNeverTheZeroRow) {
    // Rows told apart by their minimum.
    LoadNormalTable({Prize("coins", "1", 1, 1), Prize("coins", "0", 2, 2), Prize("coins", "3", 3, 3)});
    const struct {
        double r;
        int row;
    } cases[] = {{0.0, 1}, {0.1, 1}, {0.25, 1}, {0.2501, 3}, {0.5, 3}, {1.0, 3}};
    for (const auto& c : cases) {
        random().Push(c.r);
        const std::optional<Chest::PrizeEntry> entry = Chest::RollFromPrizeEntry(Type::Normal);
        ASSERT_TRUE(entry) << "r " << c.r;
        EXPECT_EQ(entry->min, c.row) << "r " << c.r;
    }
    EXPECT_EQ(random().misses(), 0u);
}

// The running sum after the first row is 0, so a plain test for a draw not above the sum would
// take that row at 0.0. Rows without weight have to be passed over.
TEST_F(BoxesRollTest, AZeroWeightRowInFrontIsNotTakenByADrawOfZero) {
    LoadNormalTable({Prize("coins", "0", 1, 1), Prize("keys", "2", 2, 2)});
    random().Push(0.0);
    const std::optional<Chest::PrizeEntry> entry = Chest::RollFromPrizeEntry(Type::Normal);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->itemType, RewardType::keys);
}

TEST_F(BoxesRollTest, TheAmountIsDrawnFromMinUpToButNotIncludingMax) {
    const struct {
        int min;
        int max;
        double draw;
        int amount;
        bool grandPrize;
    } cases[] = {
        {5000, 5001, 5000, 5000, true},  // always 5000, and a grand prize
        {10, 10, 0, 10, false},          // equal bounds give min without a draw
        {10, 3, 0, 10, false},           // a maximum below the minimum gives the minimum
        {100, 200, 150, 150, false},     {100, 200, 250, 199, false},  // the source keeps the draw below max
        {4000, 6000, 4999, 4999, false},
    };
    for (const auto& c : cases) {
        LoadNormalTable({Prize("coins", "1", c.min, c.max)});
        reports().clear();
        // The first draw picks the row. With a single row its value does not matter, but it has to
        // be there before the draw for the amount.
        random().Push(0.5);
        // Pushed only where the range holds more than one bound to draw between. For 10..10 and
        // 10..3 no amount is drawn, and a spare value would remain in the script and fail the
        // check below.
        if (c.max > c.min) random().Push(c.draw);
        const std::optional<CelebrationReward> reward = Chest::Roll(Type::Normal);
        ASSERT_TRUE(reward) << c.min << ".." << c.max;
        EXPECT_EQ(reward->amount, c.amount) << c.min << ".." << c.max;
        EXPECT_EQ(random().remaining(), 0u) << c.min << ".." << c.max;
        // The drawn amount decides, not the range: 5000 is reported once, while 4999 from
        // 4000..6000 is not, although that row could give more.
        const std::vector<Report> expected =
            c.grandPrize ? std::vector<Report>{{TaskTarget::ChestGrandPrize, 1, -1}} : std::vector<Report>{};
        EXPECT_EQ(reports(), expected) << c.min << ".." << c.max;
    }
}

TEST_F(BoxesRollTest, KeysAndPowerUpsBecomeTheirRecords) {
    // Two equal weights, so 0.0 takes the first row and 1.0 the last. The 5000 keys match the
    // amount that makes coins a grand prize, which shows that the type counts as well.
    LoadNormalTable({Prize("keys", "1", 5000, 5000), Prize("powerup", "1", 2, 2, "headstart2000")});
    random().Push(0.0);
    const std::optional<CelebrationReward> keys = Chest::Roll(Type::Normal);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->rewardType, RewardType::keys);
    EXPECT_EQ(keys->amount, 5000);
    EXPECT_EQ(keys->powerupType, PropType::_notset);

    random().Push(1.0);
    const std::optional<CelebrationReward> powerup = Chest::Roll(Type::Normal);
    ASSERT_TRUE(powerup);
    EXPECT_EQ(powerup->rewardType, RewardType::powerup);
    EXPECT_EQ(powerup->amount, 2);
    EXPECT_EQ(powerup->powerupType, PropType::headstart2000);
    EXPECT_TRUE(reports().empty()) << "only coins are a grand prize";
}

TEST_F(BoxesRollTest, ABoxWithoutPrizesGivesNothingAndQueuesNothing) {
    // The super box rolls after its scripted first key; the mini table is missing altogether.
    Profile().SetHasReceivedFirstSMBKey(true);
    Profile().SetAmountOfMiniChestesOpened(2);
    // Two tables instead of three: the super box has a table without rows and the mini box has
    // none at all. Both must end in the same error and an empty result.
    LoadPrizeTables(ChestResource({Table({Prize("coins", "1", 1, 1)}), Table({})}));
    for (const Type box : {Type::Super, Type::Mini}) {
        log().Clear();
        EXPECT_FALSE(Chest::Roll(box)) << engine::EnumName(box);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "A reward was empty, how did this happen?"));
    }
    // The same empty roll seen through the manager, which must not turn it into a record.
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest);
    EXPECT_TRUE(Profile().pendingRewards().empty());
}

}  // namespace
