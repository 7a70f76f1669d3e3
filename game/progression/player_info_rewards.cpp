// The queue of won rewards waiting to be celebrated, and the weekly-race data.
#include <algorithm>

#include "game/progression/player_info.h"
#include "game/race/top_run_data.h"
#include "game/race/top_run_list_adapter.h"

// ---- Reward queue

void PlayerInfo::SetPendingRewards(std::vector<CelebrationReward> rewards) {
    pendingRewards_ = std::move(rewards);
    MarkDirty();
}

// Keeps two rules of the queue: a Uid already queued is not added again, and a new reward goes in
// front of the first NewHighScore one. A Chest added to Chest, NewHighScore gives Chest, Chest,
// NewHighScore.
void PlayerInfo::AddPendingReward(const CelebrationReward& reward) {
    // Set before the duplicate check, so a reward that is already queued still becomes the last
    // added one.
    lastAddedReward_ = reward;
    auto firstHighScore = pendingRewards_.end();
    for (auto it = pendingRewards_.begin(); it != pendingRewards_.end(); ++it) {
        if (it->Uid == reward.Uid) return;
        // Remembers the first match but lets the loop run on, as a duplicate Uid may still follow.
        if (firstHighScore == pendingRewards_.end() &&
            it->CelebrationRewardOrigin == ::CelebrationRewardOrigin::NewHighScore) {
            firstHighScore = it;
        }
    }
    // Without a high-score reward the position is still end(), so this appends.
    pendingRewards_.insert(firstHighScore, reward);
    MarkDirty();
}

void PlayerInfo::RemovePendingReward(const CelebrationReward& reward) {
    auto found = std::find_if(pendingRewards_.begin(), pendingRewards_.end(),
                              [&](const CelebrationReward& queued) { return queued.Uid == reward.Uid; });
    const auto origin = reward.CelebrationRewardOrigin;
    // A chest reward whose Uid is not queued takes out the first queued reward of the same origin
    // instead. Other origins need an exact Uid.
    if (found == pendingRewards_.end() &&
        (origin == ::CelebrationRewardOrigin::Chest || origin == ::CelebrationRewardOrigin::SuperChest)) {
        found = std::find_if(
            pendingRewards_.begin(), pendingRewards_.end(),
            [&](const CelebrationReward& queued) { return queued.CelebrationRewardOrigin == origin; });
    }
    if (found == pendingRewards_.end()) return;
    // Copied before the erase, which invalidates the iterator. After the fallback above it can
    // differ from reward.Uid.
    const std::int64_t removedUid = found->Uid;
    pendingRewards_.erase(found);
    if (lastAddedReward_ && lastAddedReward_->Uid == removedUid) lastAddedReward_.reset();
    MarkDirty();
}

// ---- Weekly race

void PlayerInfo::SetPendingTopRun(const TopRunListAdapter& rows) {
    *pendingTopRun_ = rows;
    MarkDirty();
}

void PlayerInfo::TopRunDataHasChanged() {
    // Marked first so that SaveIfDirty finds something to write.
    MarkDirty();
    SaveIfDirty();
}
