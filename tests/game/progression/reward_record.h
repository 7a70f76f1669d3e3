#pragma once
// A queued reward record as tests write them: its origin, type, amount and id.
#include <cstdint>

#include "game/progression/celebration_reward.h"

namespace RewardTesting {

inline CelebrationReward Reward(CelebrationRewardOrigin origin, CelebrationRewardType type,
                                std::int32_t amount, std::int64_t uid = 0) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = origin;
    reward.rewardType = type;
    reward.amount = amount;
    reward.Uid = uid;
    return reward;
}

}  // namespace RewardTesting
