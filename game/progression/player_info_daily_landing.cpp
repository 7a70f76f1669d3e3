// The profile's daily-login operations: the login streak over local calendar days and collecting the day's
// reward through the free-reward popup.
#include "game/progression/player_info.h"

#include "game/progression/daily_streak.h"
#include "game/progression/daily_word.h"
#include "game/progression/free_reward_manager.h"
#include "game/progression/reward_manager.h"
#include "game/progression/saturating_add.h"

std::int32_t PlayerInfo::GetDailyLandingDaysInRow(bool& Istoday) {
    const DailyStreak::Reading reading =
        DailyStreak::Read(dailyLandingInRow_, {dailyLandingLastPayoutDayOfYear_, dailyLandingLastPayoutDate_},
                          engine::Clock::LocalNow());
    Istoday = reading.mostRecentIsToday;
    if (Istoday) return dailyLandingInRow_;
    // A new day: today's reward is open again, and the streak is gone unless yesterday was collected.
    dailyLandingInRow_ = reading.daysInRow;
    dailyLandingPayedOut_ = false;
    MarkDirty();
    return dailyLandingInRow_;
}

void PlayerInfo::ReceiveDailyLandingPayout(std::function<void()> callback, bool isWatch) {
    if (dailyLandingPayedOut_) return;
    const DailyWord::DailyWordReward reward = DailyWord::GetRewardForDay(dailyLandingInRow_);
    auto collect = [reward, callback = std::move(callback)] {
        PlayerInfo& profile = PlayerInfo::Instance();
        // The popup may hand the same reward in twice; the day counts once.
        if (profile.dailyLandingPayedOut_) return;
        const engine::DateTime today = engine::Clock::LocalNow();
        profile.dailyLandingLastPayoutDayOfYear_ = today.dayOfYear();
        profile.dailyLandingLastPayoutDate_ = today.date();
        profile.dailyLandingInRow_ = SaturatingAdd(profile.dailyLandingInRow_, 1);
        profile.dailyLandingPayedOut_ = true;
        profile.MarkDirty();
        // The popup pays coins and keys; a box it cannot show is queued for the celebration here.
        if (reward.type == DailyWord::DailyWordRewardType::Chest) {
            RewardManager::AddRewardToUnlock(reward.mysteryBoxType == Chest::Type::Normal
                                                 ? CelebrationRewardOrigin::Chest
                                                 : CelebrationRewardOrigin::SuperChest);
        }
        profile.SaveIfDirty();
        if (callback) callback();
    };
    if (FreeRewardManager* service = FreeRewardManager::Instance()) {
        service->SetFreeRewardType(reward, isWatch, std::move(collect));
    }
}

void PlayerInfo::InitDailyLanding() {
    SetDailyLandingPayedOut(false);
}
