#pragma once
// The daily limit of upgrades taken for free by watching a video. "DayClickCount" counts every free
// upgrade for the life of the installation; from the third one on, each stores the day it was taken, and
// the shop offers no further free upgrade on that day.
#include <string_view>

class FreeUpgradeLimit {
  public:
    FreeUpgradeLimit() = delete;

    static constexpr std::string_view kClickCountKey = "DayClickCount";
    // The English weekday name of the day the limit was reached.
    static constexpr std::string_view kDayNameKey = "currentDay";
    // The same day as a local date, "yyyy-MM-dd", so the same weekday of a later week is a new day.
    static constexpr std::string_view kDateKey = "currentDayDate";

    // Counts one free upgrade taken now (local time).
    static void RecordFreeUpgrade();
    // Whether the limit was reached today (local time). A weekday name stored without its date (before
    // the date was kept) counts on every such weekday.
    static bool IsReachedToday();
};
