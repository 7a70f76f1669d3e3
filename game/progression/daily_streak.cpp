/*
 * Decides whether a streak still stands on a given day, from the payout's full date when stored
 * and otherwise from its day of the year.
 */
#include "game/progression/daily_streak.h"

bool DailyStreak::IsSameDay(std::int32_t lastPayoutDayOfYear, engine::DateTime day) {
    return lastPayoutDayOfYear >= 1 && lastPayoutDayOfYear == day.dayOfYear();
}

bool DailyStreak::IsDayBefore(std::int32_t lastPayoutDayOfYear, engine::DateTime day) {
    if (lastPayoutDayOfYear < 1) return false;
    const int today = day.dayOfYear();
    if (today > 1) return lastPayoutDayOfYear == today - 1;
    // Day 1 has no smaller number to compare with, so the calendar supplies 365 or 366.
    const engine::DateTime newYearsEve = day.date().AddDays(-1);
    // The first day there is has no day before it.
    return newYearsEve < day.date() && lastPayoutDayOfYear == newYearsEve.dayOfYear();
}

DailyStreak::Reading DailyStreak::Read(std::int32_t inRow, const LastPayout& last, engine::DateTime day) {
    if (last.date) {
        const engine::DateTime paid = last.date->date();
        const engine::DateTime asked = day.date();
        // Both sides have lost their time of day, so minutes across midnight count as one day.
        if (paid == asked) return {inRow, true};
        if (asked.AddDays(-1) == paid) return {inRow, false};
        return {0, false};
    }
    if (IsSameDay(last.dayOfYear, day)) return {inRow, true};
    if (IsDayBefore(last.dayOfYear, day)) return {inRow, false};
    return {0, false};
}
