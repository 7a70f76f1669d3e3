/*
 * Keeps a lifetime count of free upgrades in PlayerPrefs and, from the third on, the weekday and
 * date of the latest one. RecordFreeUpgrade writes these keys and IsReachedToday compares them
 * with the current local day, so both have to build the two texts the same way.
 */
#include "game/progression/free_upgrade_limit.h"

#include <limits>
#include <string>

#include "engine/device/player_prefs.h"
#include "engine/util/clock.h"

namespace {

std::string DateText(const engine::DateTime& day) {
    return day.ToInvariantString().substr(0, 10);
}

}  // namespace

void FreeUpgradeLimit::RecordFreeUpgrade() {
    const int taken = engine::PlayerPrefs::GetInt(kClickCountKey, 0);
    // Stops at the largest int instead of overflowing, so the count stays above 2.
    const int count = taken < std::numeric_limits<int>::max() ? taken + 1 : taken;
    engine::PlayerPrefs::SetInt(kClickCountKey, count);
    if (count <= 2) return;
    const engine::DateTime today = engine::Clock::LocalNow();
    engine::PlayerPrefs::SetString(kDayNameKey, engine::Clock::EnglishDayName(today.dayOfWeek()));
    engine::PlayerPrefs::SetString(kDateKey, DateText(today));
}

bool FreeUpgradeLimit::IsReachedToday() {
    const engine::DateTime today = engine::Clock::LocalNow();
    if (engine::PlayerPrefs::GetString(kDayNameKey) != engine::Clock::EnglishDayName(today.dayOfWeek())) {
        return false;
    }
    // A matching weekday with no date is enough; with a date, the same weekday a week later gives
    // false.
    if (!engine::PlayerPrefs::HasKey(kDateKey)) return true;
    return engine::PlayerPrefs::GetString(kDateKey) == DateText(today);
}
