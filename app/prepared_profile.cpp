/*
 * Brings the stored profile up to a fixed minimum before play starts. The lookup tables are loaded
 * first, then the profile is opened, topped up, given its runner and its waiting rewards, and
 * saved at the end. Stock, runner and rewards are each compared with what the profile already
 * holds, so a second launch does not pile them up.
 */
#include "app/prepared_profile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/progression/celebration_reward.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/upgrades.h"

namespace {

std::vector<CelebrationReward> PreparedRewards() {
    CelebrationReward box;
    box.CelebrationRewardOrigin = CelebrationRewardOrigin::Chest;
    box.rewardType = CelebrationRewardType::coins;
    box.amount = kPreparedBoxCoins;
    CelebrationReward superBox;
    superBox.CelebrationRewardOrigin = CelebrationRewardOrigin::SuperChest;
    superBox.rewardType = CelebrationRewardType::keys;
    superBox.amount = kPreparedSuperBoxKeys;
    CelebrationReward unlock;
    unlock.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    unlock.rewardType = CelebrationRewardType::character;
    unlock.characterType = kPreparedUnlockedRunner;
    unlock.characterThemeIndex = 0;
    return {box, superBox, unlock};
}

// A reward still waiting from an earlier launch is not queued twice.
bool AlreadyQueued(const PlayerInfo& profile, const CelebrationReward& reward) {
    // All five fields have to match: a waiting chest of 500 coins does not keep the one of 1000
    // from being queued.
    const auto& queue = profile.pendingRewards();
    return std::any_of(queue.begin(), queue.end(), [&](const CelebrationReward& queued) {
        return queued.CelebrationRewardOrigin == reward.CelebrationRewardOrigin &&
               queued.rewardType == reward.rewardType && queued.amount == reward.amount &&
               queued.characterType == reward.characterType &&
               queued.characterThemeIndex == reward.characterThemeIndex;
    });
}

// Bought as the runner screen buys it: its price in symbols completes the collection.
void OwnRunner(PlayerInfo& profile, Characters::CharacterType runner) {
    // Find reads the table that PrepareProfile has loaded by now; a runner without a row is left
    // alone.
    const Characters::Model* row = Characters::Find(runner);
    if (!row || profile.IsCollectionComplete(runner)) return;
    // Only the missing part is added: at a price of 500 with 120 collected, that is 380.
    profile.CollectSymbol(runner, row->Price - profile.GetCollectedSymbols(runner));
}

}  // namespace

void PrepareProfile(const AppOptions& options) {
    if (!options.preparedProfile) return;
    // The profile's load checks its runner, ride and power-up values against these tables; the start-up
    // loads them again, to the same contents.
    Upgrades::LoadFile();
    Characters::LoadFile();
    MotoDatas::Load();
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetTutorialCompleted(true);
    // Raised but not lowered: 4 keys become 10, while 25 stay 25.
    if (profile.amountOfKeys() < kPreparedKeys) profile.SetAmountOfKeys(kPreparedKeys);
    const std::int32_t headStarts = profile.GetUpgradeAmount(PropType::headstart2000);
    // Unlike the keys, which are set to a total, head starts are added to: with 1 in stock the
    // call below adds 2.
    if (headStarts < kPreparedHeadStarts)
        profile.IncreaseUpgradeAmount(PropType::headstart2000, kPreparedHeadStarts - headStarts);
    OwnRunner(profile, kPreparedUnlockedRunner);
    for (const CelebrationReward& reward : PreparedRewards())
        if (!AlreadyQueued(profile, reward)) RewardManager::AddRewardToUnlock(reward, true);
    // Has to stay after the last change, so that this one call covers them all.
    profile.SaveIfDirty();
    engine::Log::Info("Prepared profile: tutorial done, " + std::to_string(profile.amountOfKeys()) +
                      " keys, " + std::to_string(profile.GetUpgradeAmount(PropType::headstart2000)) +
                      " head starts, " + std::to_string(RewardManager::rewardsToUnlockCount()) +
                      " rewards to celebrate");
}
