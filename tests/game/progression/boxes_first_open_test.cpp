// The scripted prizes of the first boxes of each kind, and where the script hands over to the tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxes_spending_fixture.h"
#include "engine/core/singletons.h"
#include "game/progression/chest.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using Type = Chest::Type;
using RewardType = CelebrationRewardType;

// Opens boxes through Chest::Roll and compares each prize with a written-out sequence, then looks
// at the profile counters and flags the rolls left behind. Which prize comes next depends on that
// saved state, so the order of rolls within a test matters and a sequence picks up where the last
// one stopped. Once the script for a box type is used up, prizes come from the fixture's tables,
// whose amounts differ from the scripted ones and so show which source paid.
struct Expected {
    RewardType type;
    int amount;
    PropType powerup = PropType::_notset;
};

// The fixture's tables give 10 coins (Normal), 3 keys (Super) and 5 coins (Mini).
void ExpectSequence(Type box, const std::vector<Expected>& sequence) {
    // An empty roll stops the loop, because the checks after it read through the optional.
    // ASSERT_TRUE leaves this helper only; the calling test goes on to its own checks.
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const std::optional<CelebrationReward> reward = Chest::Roll(box);
        ASSERT_TRUE(reward) << "box " << i + 1;
        EXPECT_EQ(reward->rewardType, sequence[i].type) << "box " << i + 1;
        EXPECT_EQ(reward->amount, sequence[i].amount) << "box " << i + 1;
        EXPECT_EQ(reward->powerupType, sequence[i].powerup) << "box " << i + 1;
        EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::Notset) << "the caller sets it";
    }
}

class BoxesFirstOpenTest : public BoxesSpendingFixture {};

// Scripted and rolled boxes share one counter: three scripted prizes and two table rolls of 10
// coins make 5 opened. The third box also sets the first-key flag, and the Super counter stays
// untouched.
TEST_F(BoxesFirstOpenTest, NormalBoxesGiveCoinsThenBoostersThenAKeyThenRollTheTable) {
    ExpectSequence(Type::Normal, {{RewardType::coins, 1000},
                                  {RewardType::powerup, 3, PropType::scorebooster},
                                  {RewardType::keys, 1},
                                  {RewardType::coins, 10},
                                  {RewardType::coins, 10}});
    EXPECT_EQ(Profile().amountOfChestesOpened(), 5);
    EXPECT_TRUE(Profile().hasReceivedFirstMBKey());
    EXPECT_EQ(Profile().amountOfSuperChestesOpened(), 0);
    EXPECT_TRUE(reports().empty()) << "scripted prizes are no grand prize";
}

// The first two prizes go by the number of boxes opened, the key by its flag as well. With the
// flag already set, box 3 skips the scripted key and pays the table's 10 coins.
TEST_F(BoxesFirstOpenTest, AKeyGrantedEarlierLetsTheThirdNormalBoxRoll) {
    Profile().SetHasReceivedFirstMBKey(true);
    ExpectSequence(Type::Normal, {{RewardType::coins, 1000},
                                  {RewardType::powerup, 3, PropType::scorebooster},
                                  {RewardType::coins, 10}});
}

// The Super script runs on its flag alone: the first box pays 2 keys, sets the flag and leaves the
// counter at 0. The two table rolls after it, 3 keys each, bring the counter to 2.
TEST_F(BoxesFirstOpenTest, TheFirstSuperBoxGivesTwoKeysWithoutBeingCounted) {
    ExpectSequence(Type::Super, {{RewardType::keys, 2}});
    EXPECT_EQ(Profile().amountOfSuperChestesOpened(), 0);
    EXPECT_TRUE(Profile().hasReceivedFirstSMBKey());

    ExpectSequence(Type::Super, {{RewardType::keys, 3}, {RewardType::keys, 3}});
    EXPECT_EQ(Profile().amountOfSuperChestesOpened(), 2);
    EXPECT_EQ(Profile().amountOfChestesOpened(), 0);
}

TEST_F(BoxesFirstOpenTest, MiniBoxesGiveABoosterThenAKeyThenRoll) {
    ExpectSequence(
        Type::Mini,
        {{RewardType::powerup, 1, PropType::scorebooster}, {RewardType::keys, 1}, {RewardType::coins, 5}});
    EXPECT_EQ(Profile().amountOfMiniChestesOpened(), 3);
    EXPECT_FALSE(Profile().hasReceivedFirstMBKey()) << "the mini script keeps to its own counter";
}

TEST_F(BoxesFirstOpenTest, TheScriptAdvancesTheSavedCountersAndFlags) {
    ASSERT_TRUE(Chest::Roll(Type::Normal));
    ASSERT_TRUE(Chest::Roll(Type::Super));
    EXPECT_TRUE(Profile().dirty());
    // The save has to come before the reset, since what is read afterwards must have survived it.
    // With one Normal box on record, the next one pays the second scripted prize, the 3 boosters,
    // instead of 1000 coins again.
    Profile().SaveIfDirty();
    engine::Singletons::ResetAll();
    EXPECT_EQ(Profile().amountOfChestesOpened(), 1);
    EXPECT_TRUE(Profile().hasReceivedFirstSMBKey());
    ExpectSequence(Type::Normal, {{RewardType::powerup, 3, PropType::scorebooster}});
}

TEST_F(BoxesFirstOpenTest, ABoxTypeOutsideTheEnumerationGivesNothingAndCountsNothing) {
    // Normal, Super and Mini take 0 to 2, so 3 is the first value past them. Each of the three
    // entry points is called with it, and each must return an empty optional.
    const auto unknown = static_cast<Type>(3);
    EXPECT_FALSE(Chest::Roll(unknown));
    EXPECT_FALSE(Chest::RewardOfFirstOpen(unknown));
    EXPECT_FALSE(Chest::RollFromPrizeEntry(unknown));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "3 is no box type"));
    EXPECT_EQ(Profile().amountOfChestesOpened(), 0);
    EXPECT_EQ(Profile().amountOfMiniChestesOpened(), 0);
}

}  // namespace
