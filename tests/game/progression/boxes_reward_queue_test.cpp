// The queue of won rewards: rolling box origins into it, unique ids, its order around new high scores,
// what the celebration shows, and payouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "boxes_spending_fixture.h"
#include "engine/core/singletons.h"
#include "game/progression/reward_manager.h"
#include "tests/game/progression/reward_record.h"

namespace {

using BoxesTesting::BoxesSpendingFixture;
using Origin = CelebrationRewardOrigin;
using RewardType = CelebrationRewardType;

using RewardTesting::Reward;

// Reduces a queue to its origins so that one comparison checks both its content and its order.
std::vector<Origin> OriginsOf(const std::vector<CelebrationReward>& rewards) {
    std::vector<Origin> origins;
    for (const CelebrationReward& reward : rewards) origins.push_back(reward.CelebrationRewardOrigin);
    return origins;
}

// Does the same with amounts. Tests that compare by it give each record an amount of its own, so
// the number tells which record is left and where it stands.
std::vector<std::int32_t> AmountsOf(const std::vector<CelebrationReward>& rewards) {
    std::vector<std::int32_t> amounts;
    for (const CelebrationReward& reward : rewards) amounts.push_back(reward.amount);
    return amounts;
}

class BoxesRewardQueueTest : public BoxesSpendingFixture {
  protected:
    // This is the fixed start of the fake clock, not its current reading. A test that advances the
    // clock has to add the advance itself.
    std::int64_t NowTicks() const { return BoxesTesting::StartTime().ticks; }
};

// The fixture's tables would give 10 coins, 3 keys and 5 coins, so the expected 1000 coins, 2 keys
// and 1 power-up show that the first box of each kind bypasses its table.
TEST_F(BoxesRewardQueueTest, EachBoxOriginRollsItsBoxAndQueuesThePrizeSaved) {
    const struct {
        Origin origin;
        RewardType type;
        std::int32_t amount;
    } cases[] = {
        {Origin::Chest, RewardType::coins, 1000},     // the first normal box
        {Origin::SuperChest, RewardType::keys, 2},    // the first super box
        {Origin::ChestMini, RewardType::powerup, 1},  // the first mini box
    };
    for (const auto& c : cases) {
        RewardManager::AddRewardToUnlock(c.origin);
        ASSERT_TRUE(Profile().lastAddedReward()) << engine::EnumName(c.origin);
        const CelebrationReward& queued = Profile().pendingRewards().back();
        EXPECT_EQ(queued.CelebrationRewardOrigin, c.origin);
        EXPECT_EQ(queued.rewardType, c.type);
        EXPECT_EQ(queued.amount, c.amount);
        EXPECT_FALSE(Profile().dirty()) << "queueing a box saves the profile";
    }
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 3);

    // Drops the profile in memory, so the next Profile() has to come from what was saved. The
    // three boxes appear, in the same order, only if each one reached the storage.
    engine::Singletons::ResetAll();
    EXPECT_EQ(OriginsOf(Profile().pendingRewards()),
              (std::vector<Origin>{Origin::Chest, Origin::SuperChest, Origin::ChestMini}));
}

TEST_F(BoxesRewardQueueTest, OtherOriginsAndUnsetRecordsQueueNothing) {
    // None of these origins names a box to roll. They belong to the overload that takes a finished
    // record.
    for (const Origin origin :
         {Origin::Notset, Origin::CharacterUnlock, Origin::MotoUnlock, Origin::NewHighScore}) {
        // Cleared for each origin, or the warning from the first one would satisfy the checks of
        // the rest.
        log().Clear();
        RewardManager::AddRewardToUnlock(origin);
        EXPECT_TRUE(log().Contains(
            engine::LogLevel::Warning,
            "RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB and MMB."));
    }
    EXPECT_EQ(Profile().amountOfChestesOpened(), 0) << "no box was rolled";

    // Either half being unset is enough to refuse a record: the first has a type and an amount but
    // no origin, the second an origin but no type.
    for (const CelebrationReward& reward :
         {Reward(Origin::Notset, RewardType::coins, 5), Reward(Origin::MotoUnlock, RewardType::_notset, 0)}) {
        log().Clear();
        RewardManager::AddRewardToUnlock(reward, true);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                                   "RewardManager You can't add a not set reward to unlock"));
    }
    EXPECT_TRUE(Profile().pendingRewards().empty());
    EXPECT_FALSE(Profile().lastAddedReward());
}

TEST_F(BoxesRewardQueueTest, ARecordIsQueuedAndSavedEvenWhenToldNotToSave) {
    // Passing false does not hold back the save: the profile is no longer dirty after the call, so
    // a caller cannot use the flag to collect several records before one save.
    RewardManager::AddRewardToUnlock(Reward(Origin::CharacterUnlock, RewardType::character, 0), false);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
    EXPECT_FALSE(Profile().dirty());
}

// The high score stays at the end while everything else keeps its order of arrival. The queue goes
// from moto, high score to moto, chest, high score, and then to moto, chest, character, high
// score. The character record is put in front too, not just the box.
TEST_F(BoxesRewardQueueTest, BoxesWonAfterANewHighScoreAreQueuedInFrontOfIt) {
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 0), true);
    RewardManager::AddRewardToUnlock(Reward(Origin::NewHighScore, RewardType::highscore, 0), true);
    RewardManager::AddRewardToUnlock(Origin::Chest);
    RewardManager::AddRewardToUnlock(Reward(Origin::CharacterUnlock, RewardType::character, 0), true);
    EXPECT_EQ(OriginsOf(Profile().pendingRewards()),
              (std::vector<Origin>{Origin::MotoUnlock, Origin::Chest, Origin::CharacterUnlock,
                                   Origin::NewHighScore}));
}

TEST_F(BoxesRewardQueueTest, IdsAreTheLocalTimeInTicksPlusADrawAndNeverShared) {
    // Scripts the draw that is added to the clock's ticks, which makes the id predictable.
    random().Push(12345);
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 0), true);
    ASSERT_EQ(Profile().pendingRewards().size(), 1u);
    EXPECT_EQ(Profile().pendingRewards()[0].Uid, NowTicks() + 12345);

    // The same tick and the same draw again: the second record still gets an id of its own.
    random().Push(12345);
    // Start time plus 12345 is already taken by the first record. The test asks only for a
    // different id and leaves open how it is found.
    RewardManager::AddRewardToUnlock(Reward(Origin::CharacterUnlock, RewardType::character, 0), true);
    ASSERT_EQ(Profile().pendingRewards().size(), 2u);
    EXPECT_NE(Profile().pendingRewards()[1].Uid, Profile().pendingRewards()[0].Uid);

    // A record that comes with an id not in the queue is given a new one.
    clock().Advance(engine::TimeSpan::FromSeconds(1));
    random().Push(7);
    // The 99 passed in does not survive: the id is again built from the clock, now one second on,
    // plus the draw of 7.
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 0, 99), true);
    EXPECT_EQ(Profile().pendingRewards()[2].Uid, NowTicks() + engine::TimeSpan::TicksPerSecond + 7);
}

TEST_F(BoxesRewardQueueTest, QueueingARecordWhoseIdIsQueuedChangesNothing) {
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 1), true);
    // A copy, because the queue changes with the next add and the record is needed afterwards with
    // its original id.
    const CelebrationReward first = Profile().pendingRewards()[0];
    RewardManager::AddRewardToUnlock(Reward(Origin::CharacterUnlock, RewardType::character, 2), true);
    const std::int64_t lastUid = Profile().lastAddedReward()->Uid;

    CelebrationReward again = first;
    // The changed amount makes a wrong result visible: an overwrite would give 50, 2 and an append
    // 1, 2, 50.
    again.amount = 50;
    RewardManager::AddChestToUnlock(again, true);
    EXPECT_EQ(AmountsOf(Profile().pendingRewards()), (std::vector<std::int32_t>{1, 2}));
    // The last added record is still the second one. Had the repeated record been noted as last,
    // the id here would be that of the first.
    EXPECT_EQ(Profile().lastAddedReward()->Uid, lastUid) << "not even the last added record";
}

TEST_F(BoxesRewardQueueTest, RecordsWithoutAnIdAreNewEvenBesideADamagedRecordWithoutOne) {
    // Puts a record with id 0 straight into the queue, past the code that hands out ids. If 0
    // counted as an id, the next record would look like a duplicate of this one and be dropped.
    Profile().SetPendingRewards({Reward(Origin::Chest, RewardType::coins, 300, 0)});
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 0, 0), true);
    ASSERT_EQ(Profile().pendingRewards().size(), 2u);
    EXPECT_GT(Profile().pendingRewards()[1].Uid, 0);
}

TEST_F(BoxesRewardQueueTest, TheCelebrationShowsTheLastRecordUnlessAllMayBeShown) {
    // Records from an earlier session: nothing queued since the start, so all are shown.
    Profile().SetPendingRewards(
        {Reward(Origin::Chest, RewardType::coins, 1, 11), Reward(Origin::Chest, RewardType::keys, 2, 12)});
    EXPECT_EQ(AmountsOf(RewardManager::GetRewardsToUnlockForCelebration()),
              (std::vector<std::int32_t>{1, 2}));

    // From here on a last added record exists, which narrows the celebration to that record
    // although three are queued.
    RewardManager::AddRewardToUnlock(Reward(Origin::MotoUnlock, RewardType::moto, 3), true);
    EXPECT_EQ(AmountsOf(RewardManager::GetRewardsToUnlockForCelebration()), (std::vector<std::int32_t>{3}));

    // The flag takes precedence over the last added record and brings back the whole queue.
    RewardManager::canShowMultipleQueuedCelebrations = true;
    EXPECT_EQ(AmountsOf(RewardManager::GetRewardsToUnlockForCelebration()),
              (std::vector<std::int32_t>{1, 2, 3}));

    // Switched off again so that the result below can come only from the payout, not from the
    // flag.
    RewardManager::canShowMultipleQueuedCelebrations = false;
    // Paying out the last added record also clears the note of it. With nothing noted, the
    // celebration falls back to all that is left, as at the start of a session.
    RewardManager::RewardPayedOut(*Profile().lastAddedReward());
    EXPECT_FALSE(Profile().lastAddedReward());
    EXPECT_EQ(AmountsOf(RewardManager::GetRewardsToUnlockForCelebration()),
              (std::vector<std::int32_t>{1, 2}));
}

TEST_F(BoxesRewardQueueTest, APayoutRemovesTheRecordOfItsIdOrTheOldestOfItsBoxKind) {
    Profile().SetPendingRewards(
        {Reward(Origin::Chest, RewardType::coins, 1, 11), Reward(Origin::SuperChest, RewardType::keys, 2, 12),
         Reward(Origin::Chest, RewardType::coins, 3, 13), Reward(Origin::SuperChest, RewardType::keys, 4, 14),
         Reward(Origin::MotoUnlock, RewardType::moto, 5, 15)});
    // The steps share one queue, so each starts from what the step before left. No record has the
    // id 999, which forces the search by box kind. The last step pays id 15 with neither origin
    // nor type set and still removes the moto record: a matching id is enough.
    const struct {
        CelebrationReward paid;
        std::vector<std::int32_t> left;
    } steps[] = {
        {Reward(Origin::Chest, RewardType::coins, 0, 13), {1, 2, 4, 5}},  // by id
        {Reward(Origin::Chest, RewardType::coins, 0, 999), {2, 4, 5}},    // oldest normal box
        {Reward(Origin::SuperChest, RewardType::keys, 0, 999), {4, 5}},   // oldest super box
        {Reward(Origin::MotoUnlock, RewardType::moto, 0, 999), {4, 5}},   // not found: nothing
        {Reward(Origin::ChestMini, RewardType::coins, 0, 999), {4, 5}},   // no fallback for mini boxes
        {Reward(Origin::Notset, RewardType::_notset, 0, 15), {4}},
    };
    for (const auto& step : steps) {
        RewardManager::RewardPayedOut(step.paid);
        EXPECT_EQ(AmountsOf(Profile().pendingRewards()), step.left) << "paid id " << step.paid.Uid;
    }
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
}

// Only normal and super boxes count as boxes here. The mini box prize is paid out directly like
// the high score and the character record.
TEST_F(BoxesRewardQueueTest, NonBoxRecordsArePaidOutInQueueOrderAndBoxesStay) {
    CelebrationReward boosters = Reward(Origin::ChestMini, RewardType::powerup, 2, 3);
    boosters.powerupType = PropType::scorebooster;
    Profile().SetPendingRewards({Reward(Origin::Chest, RewardType::coins, 100, 1),
                                 Reward(Origin::NewHighScore, RewardType::coins, 40, 2), boosters,
                                 Reward(Origin::SuperChest, RewardType::keys, 9, 4),
                                 Reward(Origin::CharacterUnlock, RewardType::keys, 3, 5)});
    // A known balance: 10 plus the 40 of the high score gives 50, while the 100 coins in the
    // normal box stay unpaid.
    Profile().SetAmountOfCoins(10);
    RewardManager::PayoutNonChestRewards();
    EXPECT_EQ(OriginsOf(Profile().pendingRewards()),
              (std::vector<Origin>{Origin::Chest, Origin::SuperChest}));
    EXPECT_EQ(Profile().amountOfCoins(), 50);
    // The profile holds 5 keys before the payout and gets 3 from the character record. The 9 in
    // the super box are not added.
    EXPECT_EQ(Profile().amountOfKeys(), 5 + 3);
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::scorebooster), 2);
    EXPECT_FALSE(Profile().dirty());
    EXPECT_TRUE(RewardManager::IsRewardChest(Profile().pendingRewards()[1]));
    EXPECT_FALSE(RewardManager::IsRewardChest(boosters));
    // Both boxes left in the queue, the normal and the super one, are in this list.
    EXPECT_EQ(RewardManager::GetWeeklyHuntRewardsToUnlock().size(), 2u);
}

}  // namespace
