// The queue of won rewards in the profile: order, de-duplication, removal and the last added reward.
#include <gtest/gtest.h>

#include "player_info_fixture.h"

namespace ProfileTesting {
namespace {

using Origin = CelebrationRewardOrigin;

// The reward type follows from the origin: highscore for NewHighScore, coins for the rest. The
// amount is the same for each reward, so a test that sets another one can tell two rewards with
// equal Uid apart.
CelebrationReward Reward(std::int64_t uid, Origin origin) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = origin;
    reward.rewardType =
        origin == Origin::NewHighScore ? CelebrationRewardType::highscore : CelebrationRewardType::coins;
    reward.amount = 100;
    reward.Uid = uid;
    return reward;
}

// The Uids come out in queue order, so one comparison checks the content, the order and the
// absence of duplicates.
std::vector<std::int64_t> Uids(const PlayerInfo& profile) {
    std::vector<std::int64_t> uids;
    for (const CelebrationReward& reward : profile.pendingRewards()) uids.push_back(reward.Uid);
    return uids;
}

class PlayerInfoRewardsTest : public PlayerInfoFixture {};

// Every new reward goes ahead of the first queued high score, a new high score too.
TEST_F(PlayerInfoRewardsTest, RewardsQueueAheadOfTheFirstHighScoreAndOnlyOncePerUid) {
    PlayerInfo& profile = Profile();
    profile.AddPendingReward(Reward(1, Origin::Chest));
    profile.AddPendingReward(Reward(2, Origin::NewHighScore));
    profile.AddPendingReward(Reward(3, Origin::SuperChest));
    profile.AddPendingReward(Reward(4, Origin::NewHighScore));
    profile.AddPendingReward(Reward(5, Origin::MotoUnlock));
    // Step by step the queue is 1; 1,2; 1,3,2; 1,3,4,2; 1,3,5,4,2. Reward 5 goes ahead of 4, which
    // is by then the first high score, so high scores end up newest first.
    EXPECT_EQ(Uids(profile), (std::vector<std::int64_t>{1, 3, 5, 4, 2}));

    // The same Uid arrives with another origin and amount. The queue ignores it, but
    // lastAddedReward() still takes the new copy, so it can differ from the queued one.
    CelebrationReward again = Reward(3, Origin::Chest);
    again.amount = 999;
    profile.AddPendingReward(again);
    EXPECT_EQ(Uids(profile), (std::vector<std::int64_t>{1, 3, 5, 4, 2}));
    EXPECT_EQ(profile.pendingRewards()[1].amount, 100) << "the queued one is kept";
    ASSERT_TRUE(profile.lastAddedReward().has_value());
    EXPECT_EQ(profile.lastAddedReward()->amount, 999);

    profile.SaveIfDirty();
    Reload();
    EXPECT_EQ(Uids(Profile()), (std::vector<std::int64_t>{1, 3, 5, 4, 2})) << "the order survives a save";
    EXPECT_FALSE(Profile().lastAddedReward().has_value()) << "not saved";
}

TEST_F(PlayerInfoRewardsTest, RemovalByUidWithTheBoxFallback) {
    struct Case {
        const char* name;
        CelebrationReward removed;
        std::vector<std::int64_t> left;
    };
    // Uid 99 is not queued, so only the fallback by origin can remove something: Chest takes 10
    // and leaves 30, SuperChest takes 40 and leaves 50. The first case passes Notset to show that
    // a matching Uid is enough by itself.
    const std::vector<Case> cases = {
        {"by Uid", Reward(30, Origin::Notset), {10, 20, 40, 50}},
        {"an unknown box takes the oldest box", Reward(99, Origin::Chest), {20, 30, 40, 50}},
        {"an unknown super box takes the oldest super box", Reward(99, Origin::SuperChest), {10, 20, 30, 50}},
        {"other origins find nothing", Reward(99, Origin::MotoUnlock), {10, 20, 30, 40, 50}},
        {"a mini box has no fallback", Reward(99, Origin::ChestMini), {10, 20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is saved in this loop, so each reload starts with an empty queue. Otherwise the
        // rewards left by one case would be mixed into the next.
        Reload();
        PlayerInfo& profile = Profile();
        profile.AddPendingReward(Reward(10, Origin::Chest));
        profile.AddPendingReward(Reward(20, Origin::MotoUnlock));
        profile.AddPendingReward(Reward(30, Origin::Chest));
        profile.AddPendingReward(Reward(40, Origin::SuperChest));
        profile.AddPendingReward(Reward(50, Origin::SuperChest));
        profile.RemovePendingReward(c.removed);
        EXPECT_EQ(Uids(profile), c.left);
    }
}

TEST_F(PlayerInfoRewardsTest, RemovingTheLastAddedRewardForgetsIt) {
    PlayerInfo& profile = Profile();
    profile.AddPendingReward(Reward(1, Origin::Chest));
    profile.AddPendingReward(Reward(2, Origin::Chest));
    // Removing an older reward must leave the memory of the last added one alone.
    profile.RemovePendingReward(Reward(1, Origin::Chest));
    ASSERT_TRUE(profile.lastAddedReward().has_value());
    EXPECT_EQ(profile.lastAddedReward()->Uid, 2);
    // Uid 77 matches neither reward, yet the last added one is forgotten. What counts is the
    // reward actually taken from the queue, not the Uid that was passed in.
    profile.RemovePendingReward(Reward(77, Origin::Chest));  // the fallback takes Uid 2
    EXPECT_FALSE(profile.lastAddedReward().has_value());
    EXPECT_TRUE(profile.pendingRewards().empty());
}

}  // namespace
}  // namespace ProfileTesting
