#pragma once
// The queue of won rewards waiting in the profile to be celebrated and paid out: rolling won boxes into
// it, unique ids, which rewards the celebration shows and the bookkeeping of payouts.
#include <vector>

#include "game/progression/celebration_reward.h"

class RewardManager {
  public:
    RewardManager() = delete;

    // Set while the celebration shows over the game-over screen, which then shows every queued reward.
    static inline bool canShowMultipleQueuedCelebrations = false;

    // Rolls a box of a box origin (Chest, SuperChest, ChestMini) and queues its prize, saving the profile.
    static void AddRewardToUnlock(CelebrationRewardOrigin origin);
    // Queues a ready record whose origin and type are set, saving the profile (also when told not to).
    static void AddRewardToUnlock(const CelebrationReward& reward, bool shouldSaveToDisk);
    // Gives the record a unique id unless it is already queued, then queues it ahead of the first new high
    // score. A record whose id is queued already changes nothing.
    static void AddChestToUnlock(CelebrationReward reward, bool shouldSaveToDisk);

    // Every queued record when nothing was queued in this process or the flag is set, else only the last
    // queued one.
    static std::vector<CelebrationReward> GetRewardsToUnlockForCelebration();
    static void RewardPayedOut(const CelebrationReward& reward);
    // Adds a coins, keys or power-up reward to the profile; other types were granted when won. Neither
    // dequeues nor saves.
    static void CreditRewardGoods(const CelebrationReward& reward);
    static int rewardsToUnlockCount();

    // Pays out, in queue order, every queued record that does not come from a box.
    static void PayoutNonChestRewards();
    static bool IsRewardChest(const CelebrationReward& reward);
    static std::vector<CelebrationReward> GetWeeklyHuntRewardsToUnlock();
};
