// Balances, scores, run counters, the score multiplier, hint flags, dates and box counters.
#include <algorithm>

#include "engine/core/log.h"
#include "game/progression/player_info.h"
#include "game/progression/saturating_add.h"

namespace {

// Stores the value and reports whether it changed.
template <typename T>
bool Assign(T& field, const T& value) {
    // The setters below tie MarkDirty or an event to this result, so writing a value the field
    // already holds neither dirties the profile nor wakes listeners.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// ---- Balances

void PlayerInfo::SetAmountOfCoins(std::int32_t value) {
    // A negative amount becomes 0. There is no equality check here, so listeners are called even
    // when the balance stays the same.
    amountOfCoins_ = std::max(value, 0);
    MarkDirty();
    onCoinsChanged.Invoke();
}

void PlayerInfo::SetAmountOfKeys(std::int32_t value) {
    amountOfKeys_ = std::max(value, 0);
    MarkDirty();
    onKeysChanged.Invoke();
}

void PlayerInfo::AddSaveGemToUnlock() {
    // Plain addition would overflow at the largest 32-bit value; going through the setter also
    // notifies the key listeners.
    SetAmountOfKeys(SaturatingAdd(amountOfKeys_, 1));
}

// ---- Scores and run counters

void PlayerInfo::SetHighestScore(std::int32_t score) {
    // Only a strictly better score is taken, and oldHighestScore_ keeps the previous best until
    // BragCompleted or ResetHighestScoreTo moves it.
    if (score <= highestScore_) return;
    highestScore_ = score;
    MarkDirty();
}

void PlayerInfo::BragCompleted() {
    // There is no MarkDirty because oldHighestScore_ has no save key; ApplyValues sets it equal to
    // highestScore_ on load.
    oldHighestScore_ = highestScore_;
}

void PlayerInfo::ResetHighestScoreTo(std::int32_t score) {
    // Unlike SetHighestScore, this can lower the best. Both fields get the same score, so no gap
    // between old and new best is left over.
    oldHighestScore_ = score;
    if (Assign(highestScore_, score)) MarkDirty();
}

void PlayerInfo::SetWeeklyHighestScore(std::int32_t score) {
    if (score <= weeklyHighestScore_) return;
    weeklyHighestScore_ = score;
    MarkDirty();
}

void PlayerInfo::ResetWeeklyHighestScore(std::int32_t score) {
    if (Assign(weeklyHighestScore_, score)) MarkDirty();
}

void PlayerInfo::SetWeeklyHighestScore() {
    // The pending score still has to beat the stored weekly best. It is cleared either way, so it
    // cannot be submitted twice.
    SetWeeklyHighestScore(tempWeeklyHighestScore_);
    tempWeeklyHighestScore_ = 0;
}

void PlayerInfo::SetCoinsCollectByRun(std::int32_t total) {
    if (total <= coinsCollectByRun_) return;
    coinsCollectByRun_ = total;
    MarkDirty();
}

void PlayerInfo::SetNumberOfRuns(std::int32_t runs) {
    if (Assign(numberOfRuns_, runs)) MarkDirty();
}

void PlayerInfo::RunCompleted() {
    MarkDirty();
    numberOfRunsSinceLastGuideline_ = SaturatingAdd(numberOfRunsSinceLastGuideline_, 1);
    numberOfRuns_ = SaturatingAdd(numberOfRuns_, 1);
    // The count was raised just above, so a new profile gets this popup on its fourth completed
    // run.
    if (numberOfRuns_ > 3 && !isSaveMePopupEnabled_) isSaveMePopupEnabled_ = true;
    // The hints below are considered on every fifth run only. Four earlier runs plus this one make
    // 5, and the counter then starts again at 0.
    if (numberOfRunsSinceLastGuideline_ < 5) return;
    numberOfRunsSinceLastGuideline_ = 0;
    if (!hasShownTaskPopup_) {
        // A raw multiplier up to 4 means currentTaskSet_ is 3 or lower. The early return holds the
        // player menu hint back while the task hint is still due; a higher multiplier retires the
        // task hint and lets the menu hint be checked in the same run.
        if (rawMultiplier() <= 4) {
            shouldShowTaskPopup_ = true;
            return;
        }
        hasShownTaskPopup_ = true;
        shouldShowTaskPopup_ = false;
    }
    if (hasShownPlayerMenuPopup_) return;
    // Themes unlocked for more than one character retire this hint for good, since the check above
    // then returns first.
    if (HasThemeUnlockedForCharactersNum() > 1) {
        hasShownPlayerMenuPopup_ = true;
        shouldShowPlayerMenuPopup_ = false;
    } else {
        shouldShowPlayerMenuPopup_ = true;
    }
}

void PlayerInfo::SetIsSaveMePopupEnabled(bool enabled) {
    if (Assign(isSaveMePopupEnabled_, enabled)) MarkDirty();
}

void PlayerInfo::SetHasShownKeysPopup(bool shown) {
    if (Assign(hasShownKeysPopup_, shown)) MarkDirty();
}

void PlayerInfo::SetTutorialCompleted(bool completed) {
    if (Assign(tutorialCompleted_, completed)) MarkDirty();
}

void PlayerInfo::SetHasDoubleCoins(bool has) {
    if (Assign(hasDoubleCoins_, has)) MarkDirty();
}

void PlayerInfo::SetHasRemoveAds(bool has) {
    if (!Assign(hasRemoveAds_, has)) return;
    OnPayAdPurchaseSuccessed.Invoke();
    MarkDirty();
}

void PlayerInfo::SetRaceHighestScore(std::int32_t milliseconds) {
    // This is a time, so smaller is better and the comparison runs opposite to the score setters.
    if (milliseconds < raceHighestScore_) raceHighestScore_ = milliseconds;
}

// ---- Score multiplier

std::int32_t PlayerInfo::rawMultiplier() const {
    // Set -1 (no set yet) gives 0 and is raised to 1; set 29 and above give 30.
    return std::clamp(SaturatingAdd(currentTaskSet_, 1), 1, 30);
}

std::int32_t PlayerInfo::scoreMultiplier() const {
    // The booster query may be unset, so it is tested before it is called.
    const bool booster = scoreBoosterActive_ && scoreBoosterActive_();
    const std::int32_t multiplier = rawMultiplier() + (booster ? 5 : 0);
    // Doubling comes after the booster's bonus: a raw 30 with both active gives (30 + 5) * 2 = 70.
    return doubleScore_ ? multiplier * 2 : multiplier;
}

void PlayerInfo::SetDoubleScore(bool on) {
    // The flag has no save key, so a change only announces the new multiplier and does not dirty
    // the profile.
    if (Assign(doubleScore_, on)) onScoreMultiplierChanged.Invoke();
}

float PlayerInfo::doubleScoreMultiplierDuration() const {
    return GetPowerupDuration(PropType::doubleMultiplier);
}

void PlayerInfo::TriggerOnScoreMultiplierChanged() {
    onScoreMultiplierChanged.Invoke();
}

// ---- Mystery boxes

void PlayerInfo::SetAmountOfChestesOpened(std::int32_t amount) {
    if (Assign(amountOfChestesOpened_, amount)) MarkDirty();
}

void PlayerInfo::SetAmountOfSuperChestesOpened(std::int32_t amount) {
    if (Assign(amountOfSuperChestesOpened_, amount)) MarkDirty();
}

void PlayerInfo::SetAmountOfMiniChestesOpened(std::int32_t amount) {
    if (Assign(amountOfMiniChestesOpened_, amount)) MarkDirty();
}

void PlayerInfo::SetHasReceivedFirstMBKey(bool received) {
    if (Assign(hasReceivedFirstMBKey_, received)) MarkDirty();
}

void PlayerInfo::SetHasReceivedFirstSMBKey(bool received) {
    if (Assign(hasReceivedFirstSMBKey_, received)) MarkDirty();
}

engine::TimeSpan PlayerInfo::CopperWaitingTime() const {
    // Zero or a negative span means the opening time has been reached; the other waiting times
    // here read the same way.
    return copperOpenTime_ - engine::Clock::UtcNow();
}

engine::TimeSpan PlayerInfo::SliverWaitingTime() const {
    return sliverOpenTime_ - engine::Clock::UtcNow();
}

engine::TimeSpan PlayerInfo::CoppeFreeViewWaitingTime() const {
    return copperLastFreeViewTime_ - engine::Clock::UtcNow();
}

bool PlayerInfo::CanSliverOpenNow() const {
    if (SliverWaitingTime() >= engine::TimeSpan{}) return false;
    // One opening is allowed per sliverOpenTime_. With an open time of 10:00 and a last opening at
    // 09:00, 10:05 returns true; once the last opening is recorded as 10:05 it returns false until
    // a later open time is set.
    return lastSliverOpenTime_ < sliverOpenTime_;
}

void PlayerInfo::SetLastSliverOpenTime(engine::DateTime time) {
    lastSliverOpenTime_ = time;
    MarkDirty();
}

// ---- Hint flags and dates

void PlayerInfo::SetShouldShowTaskPopup(bool value) {
    if (Assign(shouldShowTaskPopup_, value)) MarkDirty();
}

void PlayerInfo::SetHasShownTaskPopup(bool value) {
    if (Assign(hasShownTaskPopup_, value)) MarkDirty();
}

void PlayerInfo::SetShouldShowPlayerMenuPopup(bool value) {
    if (Assign(shouldShowPlayerMenuPopup_, value)) MarkDirty();
}

void PlayerInfo::SetHasShownPlayerMenuPopup(bool value) {
    if (Assign(hasShownPlayerMenuPopup_, value)) MarkDirty();
}

void PlayerInfo::SetLastShowWatchVideoPopupDate(engine::DateTime utc) {
    lastShowWatchVideoPopupDate_ = utc;
    MarkDirty();
    OnKnownServerTimeChange.Invoke();
}

void PlayerInfo::SetFirstInstallDate(engine::DateTime utc) {
    firstInstallDate_ = utc;
    MarkDirty();
}

// ---- Daily state

engine::TimeSpan PlayerInfo::dailyWordTimeLeft() const {
    return dailyWordExpireTime_ - engine::Clock::UtcNow();
}

void PlayerInfo::SetDailyLandingPayedOut(bool paid) {
    // While this flag is true, ReceiveDailyLandingPayout returns without paying. Setting it here
    // leaves the streak and the last payout day alone.
    if (Assign(dailyLandingPayedOut_, paid)) MarkDirty();
}
