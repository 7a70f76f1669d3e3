/*
 * Passes won rewards through the profile's pending queue, from winning to payout. Both ways in, by
 * box origin or as a ready record, end in AddChestToUnlock, which assigns the id and stores the
 * record. The queue itself lives in PlayerInfo; the only state kept here is the flag that widens
 * what the celebration shows. Crediting the goods and removing the record are separate steps, and
 * neither calls the other.
 */
#include "game/progression/reward_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "game/progression/chest.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_random.h"
#include "game/progression/saturating_add.h"
#include "game/ui/ui_screen_controller.h"

namespace {

bool IsQueued(const std::vector<CelebrationReward>& queue, std::int64_t uid) {
    return std::any_of(queue.begin(), queue.end(),
                       [uid](const CelebrationReward& queued) { return queued.Uid == uid; });
}

std::optional<Chest::Type> BoxOf(CelebrationRewardOrigin origin) {
    switch (origin) {
        case CelebrationRewardOrigin::ChestMini:
            return Chest::Type::Mini;
        case CelebrationRewardOrigin::SuperChest:
            return Chest::Type::Super;
        case CelebrationRewardOrigin::Chest:
            return Chest::Type::Normal;
        default:
            return std::nullopt;
    }
}

}  // namespace

void RewardManager::AddRewardToUnlock(CelebrationRewardOrigin origin) {
    const std::optional<Chest::Type> box = BoxOf(origin);
    if (!box) {
        engine::Log::Warning(
            "RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB and MMB.");
        return;
    }
    // A roll may yield no prize, and then nothing is queued. The origin is written onto the prize
    // afterwards, because AddChestToUnlock takes it as given and IsRewardChest later decides by
    // it.
    std::optional<CelebrationReward> reward = Chest::Roll(*box);
    if (!reward) return;
    reward->CelebrationRewardOrigin = origin;
    AddChestToUnlock(*reward, true);
}

void RewardManager::AddRewardToUnlock(const CelebrationReward& reward, bool /*shouldSaveToDisk*/) {
    if (reward.CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        reward.rewardType == CelebrationRewardType::_notset) {
        engine::Log::Warning("RewardManager You can't add a not set reward to unlock");
        return;
    }
    AddChestToUnlock(reward, true);
}

// The record is taken by value, so the caller's copy keeps its old id and does not learn the one
// assigned here.
void RewardManager::AddChestToUnlock(CelebrationReward reward, bool shouldSaveToDisk) {
    PlayerInfo& profile = PlayerInfo::Instance();
    const std::vector<CelebrationReward>& queue = profile.pendingRewards();
    // Ids of 0 or below are no ids: such a record is always new, even if a damaged save queued another.
    const bool exists = reward.Uid > 0 && IsQueued(queue, reward.Uid);
    if (exists) return;
    // A positive id that is not queued is replaced as well. With 1000 ticks and a draw of 7 the id
    // is 1007; if 1007 and 1008 are already queued, the loop below moves it to 1009.
    reward.Uid = engine::Clock::LocalNow().ticks +
                 RewardRandom::Source().Range(0, std::numeric_limits<std::int32_t>::max());
    // Two records made in the same tick with the same draw must not share an id, or the second is lost.
    while (IsQueued(queue, reward.Uid)) ++reward.Uid;
    profile.AddPendingReward(reward);
    if (shouldSaveToDisk) profile.SaveIfDirty();
}

// Returns copies, so the caller can pay out and dequeue records while walking the list.
std::vector<CelebrationReward> RewardManager::GetRewardsToUnlockForCelebration() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    if (!profile.lastAddedReward() || canShowMultipleQueuedCelebrations) return profile.pendingRewards();
    return {*profile.lastAddedReward()};
}

void RewardManager::RewardPayedOut(const CelebrationReward& reward) {
    PlayerInfo::Instance().RemovePendingReward(reward);
}

int RewardManager::rewardsToUnlockCount() {
    return static_cast<int>(PlayerInfo::Instance().pendingRewards().size());
}

void RewardManager::PayoutNonChestRewards() {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Collected before anything is paid, because paying may remove records from the profile's
    // queue, and that would break a loop running over it.
    std::vector<CelebrationReward> toPay;
    for (const CelebrationReward& reward : profile.pendingRewards()) {
        if (!IsRewardChest(reward)) toPay.push_back(reward);
    }
    // The scene's controller pays when there is one; the profile is paid just the same without it.
    UIScreenController* controller = UIScreenController::InstanceIfLoaded();
    for (const CelebrationReward& reward : toPay) {
        if (controller)
            controller->PayoutCelebrationReward(reward);
        else
            UIScreenController::PayReward(reward);
    }
}

void RewardManager::CreditRewardGoods(const CelebrationReward& reward) {
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (reward.rewardType) {
        case CelebrationRewardType::coins:
            // Adding stops at the int32 limit instead of wrapping to a negative balance:
            // 2147483000 plus 1000 gives 2147483647.
            profile.SetAmountOfCoins(SaturatingAdd(profile.amountOfCoins(), reward.amount));
            break;
        case CelebrationRewardType::keys:
            profile.SetAmountOfKeys(SaturatingAdd(profile.amountOfKeys(), reward.amount));
            break;
        case CelebrationRewardType::powerup:
            profile.IncreaseUpgradeAmount(reward.powerupType, reward.amount);
            break;
        default:
            break;
    }
}

// ChestMini does not count as a box here, so PayoutNonChestRewards pays those prizes along with
// the ordinary rewards.
bool RewardManager::IsRewardChest(const CelebrationReward& reward) {
    return reward.CelebrationRewardOrigin == CelebrationRewardOrigin::Chest ||
           reward.CelebrationRewardOrigin == CelebrationRewardOrigin::SuperChest;
}

// The whole queue is returned, without filtering by origin.
std::vector<CelebrationReward> RewardManager::GetWeeklyHuntRewardsToUnlock() {
    return PlayerInfo::Instance().pendingRewards();
}
