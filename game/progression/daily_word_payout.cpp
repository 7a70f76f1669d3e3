/*
 * Turns one reward into a profile change followed by a queued slide-in. Coins and keys are added
 * to the profile's balance and pass their amount to the notice before the slide-in is queued; a
 * chest is registered with the reward manager and sets a profile flag instead. The slide-in steps
 * are skipped when there is no controller, so the reward is paid either way.
 */
#include "game/progression/daily_word_payout.h"

#include <string>

#include "engine/core/log.h"
#include "game/popups/ui_slide_in_task_set_helper.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_manager.h"
#include "game/progression/saturating_add.h"

namespace DailyWordPayout {
namespace {

using SlideInType = UISliderInController::SlideInType;
using RewardType = DailyWord::DailyWordRewardType;

void QueueSlideIn(SlideInType type) {
    if (UISliderInController* slideIns = UISliderInController::Instance()) {
        slideIns->QueueSlideIn(UISliderInController::SlideIn(type));
    }
}

// Null without a controller or when its helper slide is not set, so callers test the result.
UISlideInTaskSetHelper* RewardNotice() {
    UISliderInController* slideIns = UISliderInController::Instance();
    return slideIns ? slideIns->taskSetHelperSlide.get() : nullptr;
}

}  // namespace

void Pay(PlayerInfo& profile, const DailyWord::DailyWordReward& reward) {
    switch (reward.type) {
        case RewardType::Keys:
            // An amount of 0 or less changes no balance and announces nothing.
            if (reward.Amount < 1) return;
            profile.SetAmountOfKeys(SaturatingAdd(profile.amountOfKeys(), reward.Amount));
            if (UISlideInTaskSetHelper* notice = RewardNotice()) notice->NewKeyAmount(reward.Amount);
            // Keys share the slide-in type of coins; the NewKeyAmount call before it makes the
            // difference.
            QueueSlideIn(SlideInType::LettersCompleteCoins);
            return;
        case RewardType::Chest:
            RewardManager::AddRewardToUnlock(reward.mysteryBoxType == Chest::Type::Normal
                                                 ? CelebrationRewardOrigin::Chest
                                                 : CelebrationRewardOrigin::SuperChest);
            profile.SetWillShowSMBAfterDailyChallenge(true);
            QueueSlideIn(SlideInType::LettersCompleteChest);
            return;
        case RewardType::Coins:
            if (reward.Amount < 1) return;
            profile.SetAmountOfCoins(SaturatingAdd(profile.amountOfCoins(), reward.Amount));
            if (UISlideInTaskSetHelper* notice = RewardNotice()) notice->NewCoinAmount(reward.Amount);
            QueueSlideIn(SlideInType::LettersCompleteCoins);
            return;
    }
    // Each case returns, so only a type value outside the three gets here, and nothing is paid.
    engine::Log::Error("PlayerInfo Unhandled DailyWordRewardType: " +
                       std::to_string(static_cast<int>(reward.type)));
}

}  // namespace DailyWordPayout
