// The profile's daily-word operations: the day's word, its found letters and the word streak.
#include "game/progression/player_info.h"

#include "game/progression/daily_streak.h"
#include "game/progression/daily_word.h"
#include "game/progression/daily_word_letters.h"
#include "game/progression/daily_word_payout.h"
#include "game/progression/mission_reports.h"
#include "game/progression/saturating_add.h"
#include "game/progression/tasks_manager.h"
#include "game/track/daily_letter_pickup_manager.h"

void PlayerInfo::InitDailyWord(const std::string& word, std::int32_t secondsLeft) {
    // Only a different word resets the found letters and the paid flag, so repeating the call with
    // today's word keeps the player's progress. The streak is not touched in either case.
    if (word != dailyWord_) {
        dailyWord_ = word;
        dailyWordPayedOut_ = false;
        dailyWordUnlockedMask_ = IntMask(0);
        MarkDirty();
    }
    // The remaining seconds become an absolute UTC time: 3600 seconds at 12:00 expire at 13:00.
    const engine::DateTime expiry = engine::Clock::UtcNow().AddSeconds(secondsLeft);
    if (expiry != dailyWordExpireTime_) {
        dailyWordExpireTime_ = expiry;
        MarkDirty();
    }
    if (DailyLetterPickupManager* letters = DailyLetterPickupManager::Instance()) letters->UpdateLetter();
}

bool PlayerInfo::isDailyWordComplete() const {
    return DailyWordLetters::IsComplete(dailyWord_, dailyWordUnlockedMask_);
}

char PlayerInfo::GetNewDailyLetter() const {
    return DailyWordLetters::NextLetter(dailyWord_, dailyWordUnlockedMask_);
}

void PlayerInfo::PickedupLetter(char letter) {
    // A pickup fills at most one position. A letter with no open position changes nothing, but the
    // completion check below still runs.
    if (const auto position =
            DailyWordLetters::FirstUnfoundPosition(dailyWord_, dailyWordUnlockedMask_, letter)) {
        dailyWordUnlockedMask_.Set(*position, true);
        OnPickedUpLetter.Invoke();
        MarkDirty();
    }
    if (!isDailyWordComplete() || dailyWordPayedOut_) return;

    // Marked paid before paying: the box payout saves the profile, and that save must not hold an unpaid
    // complete word that a restart would pay again.
    dailyWordPayedOut_ = true;
    bool mostRecentIsToday = false;
    // The streak must be read before the two payout fields below change, because the reading is
    // based on them.
    dailyWordInRow_ = SaturatingAdd(GetDailyWordDaysInARow(mostRecentIsToday), 1);
    // The day recorded is that of the word's expiry, not of the pickup, because
    // GetDailyWordDaysInARow compares against dailyWordExpireTime_ too.
    dailyWordLastPayoutDayOfYear_ = dailyWordExpireTime_.dayOfYear();
    dailyWordLastPayoutDate_ = dailyWordExpireTime_.date();
    MarkDirty();
    OnDailyWordInRowChanged.Invoke();
    MissionReports::PlayerDidThis(TaskTarget::DailyQuests, 1, -1);
    MissionReports::PlayerDidThis(TaskTarget::DailyQuestInRow, 1, -1);
    // Reward days count from 0: a streak of 2 has just become 3, so the reward for day 2 is paid.
    // The first day pays day 0.
    DailyWordPayout::Pay(*this, DailyWord::GetRewardForDay(dailyWordInRow_ - 1));
}

std::int32_t PlayerInfo::GetDailyWordDaysInARow(bool& mostRecentIsToday) const {
    const DailyStreak::Reading reading = DailyStreak::Read(
        dailyWordInRow_, {dailyWordLastPayoutDayOfYear_, dailyWordLastPayoutDate_}, dailyWordExpireTime_);
    // Nothing is written back: a broken streak reads as 0 here while dailyWordInRow_ keeps its old
    // value until the next completed word.
    mostRecentIsToday = reading.mostRecentIsToday;
    return reading.daysInRow;
}

void PlayerInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool mostRecentIsToday = false;
    // A streak of 0 counts as broken only when the latest payout is not for the current word's
    // day.
    if (GetDailyWordDaysInARow(mostRecentIsToday) == 0 && !mostRecentIsToday) {
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
    }
}
