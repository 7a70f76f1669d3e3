#include "game/progression/daily_streak.h"

bool DailyStreak::IsSameDay(std::int32_t lastPayoutDayOfYear, engine::DateTime day) {
    return lastPayoutDayOfYear >= 1 && lastPayoutDayOfYear == day.dayOfYear();
}

bool DailyStreak::IsDayBefore(std::int32_t lastPayoutDayOfYear, engine::DateTime day) {
    if (lastPayoutDayOfYear < 1) return false;
    const int today = day.dayOfYear();
    if (today > 1) return lastPayoutDayOfYear == today - 1;
    const engine::DateTime newYearsEve = day.date().AddDays(-1);
    // The first day there is has no day before it.
    return newYearsEve < day.date() && lastPayoutDayOfYear == newYearsEve.dayOfYear();
}

DailyStreak::Reading DailyStreak::Read(std::int32_t inRow, std::int32_t lastPayoutDayOfYear,
                                       engine::DateTime day) {
    if (IsSameDay(lastPayoutDayOfYear, day)) return {inRow, true};
    if (IsDayBefore(lastPayoutDayOfYear, day)) return {inRow, false};
    return {0, false};
}
