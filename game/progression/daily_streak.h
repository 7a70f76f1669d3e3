#pragma once
// The day-in-a-row rule shared by the daily word and the daily login. Files of older builds keep only the
// day of the year of the last payout, so "yesterday" is then worked out from the calendar of the day asked
// about: 1 January follows 31 December whether that was day 365 or 366. Once the full date of the payout is
// known, it is compared instead, so an absence of a year or more breaks the streak.
#include <cstdint>
#include <optional>

#include "engine/util/clock.h"

class DailyStreak {
  public:
    DailyStreak() = delete;

    struct Reading {
        std::int32_t daysInRow = 0;
        // The last payout fell on the day asked about.
        bool mostRecentIsToday = false;
    };

    // The last payout as the profile keeps it.
    struct LastPayout {
        // 1..366, 0 = never.
        std::int32_t dayOfYear = 0;
        // The calendar day of the payout, when stored; it decides over `dayOfYear`.
        std::optional<engine::DateTime> date;
    };

    // `lastPayoutDayOfYear` (1..366, 0 = never) is the day of year of `day`.
    static bool IsSameDay(std::int32_t lastPayoutDayOfYear, engine::DateTime day);
    // `lastPayoutDayOfYear` is the day of year of the calendar day before `day`.
    static bool IsDayBefore(std::int32_t lastPayoutDayOfYear, engine::DateTime day);

    // The streak as seen on `day`: `inRow` when the last payout was that day or the day before, else 0.
    static Reading Read(std::int32_t inRow, const LastPayout& last, engine::DateTime day);
};
