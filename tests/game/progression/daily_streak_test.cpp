/*
 * Checks two small sets of rules with tables of cases: whether a streak survives from the last
 * payout to the day asked about, and which letters of a word a bit mask marks as found. Streaks
 * are compared here by day of the year, so the step over New Year depends on the length of the
 * year that ended. In the mask, bit i stands for the letter at position i, which limits a word to
 * 32 letters.
 */
#include "game/progression/daily_streak.h"

#include <gtest/gtest.h>

#include <string>

#include "game/progression/daily_word_letters.h"

namespace {

engine::DateTime Day(int year, int month, int day) {
    // The result is dereferenced unchecked, so the parts must name a real date.
    return *engine::DateTime::FromParts(year, month, day, 9, 30, 0);
}

int DayOfYear(int year, int month, int day) {
    return Day(year, month, day).dayOfYear();
}

TEST(DailyStreak, KeepsTheStreakOnlyForTheSameDayOrTheCalendarDayBefore) {
    struct Case {
        const char* name;
        // Day of the year of the last payout, 1 to 366; 0 means that nothing was paid yet.
        int lastPayout;
        engine::DateTime asked;
        int expectedDays;
        bool expectedToday;
    };
    const Case cases[] = {
        {"same day", DayOfYear(2025, 4, 10), Day(2025, 4, 10), 4, true},
        {"next day", 199, Day(2025, 7, 19), 4, false},  // day 200
        {"two days later", 197, Day(2025, 7, 19), 0, false},
        {"across a month end", DayOfYear(2025, 4, 30), Day(2025, 5, 1), 4, false},
        {"28 February to 1 March", DayOfYear(2025, 2, 28), Day(2025, 3, 1), 4, false},
        {"29 February to 1 March in a leap year", DayOfYear(2024, 2, 29), Day(2024, 3, 1), 4, false},
        {"28 February to 1 March skips the leap day", DayOfYear(2024, 2, 28), Day(2024, 3, 1), 0, false},
        {"31 December (365) to 1 January", 365, Day(2026, 1, 1), 4, false},
        {"31 December of a leap year (366) to 1 January", 366, Day(2025, 1, 1), 4, false},
        // Day 365 of a leap year is 30 December: two days before 1 January.
        {"30 December of a leap year to 1 January", 365, Day(2025, 1, 1), 0, false},
        {"day 366 does not exist before 1 January of 2026", 366, Day(2026, 1, 1), 0, false},
        {"never paid", 0, Day(2025, 1, 1), 0, false},
        {"never paid, later in the year", 0, Day(2025, 1, 2), 0, false},
    };
    for (const Case& c : cases) {
        // The streak going in is 4, so a kept streak reads 4 and an ended one 0. The second value
        // is left empty, which makes Read() decide by the day number: against day 200, 199 is
        // yesterday and 197 is too old.
        const DailyStreak::Reading reading = DailyStreak::Read(4, {c.lastPayout, std::nullopt}, c.asked);
        EXPECT_EQ(reading.daysInRow, c.expectedDays) << c.name;
        EXPECT_EQ(reading.mostRecentIsToday, c.expectedToday) << c.name;
    }
}

// TRAIN has five letters, so complete means exactly bits 0 to 4, which is 31. Mask 15 lacks the N,
// 30 lacks the T, and 63 has a bit beyond the word. For 32 letters the full mask is -1 as a signed
// number; a 33rd letter has no bit, so that word cannot be completed.
TEST(DailyWordLetters, CompleteExactlyWhenEveryLetterBitAndNoOtherIsSet) {
    struct Case {
        std::string word;
        std::int32_t mask;
        bool complete;
    };
    const Case cases[] = {
        {"", 0, false},
        {"", -1, false},
        {"TRAIN", 31, true},
        {"TRAIN", 15, false},
        {"TRAIN", 63, false},
        {"TRAIN", 30, false},
        {"A", 1, true},
        {std::string(31, 'A'), 0x7fffffff, true},
        {std::string(32, 'A'), -1, true},
        {std::string(33, 'A'), -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyWordLetters::IsComplete(c.word, IntMask(c.mask)), c.complete)
            << c.word.size() << " letters, mask " << c.mask;
    }
}

TEST(DailyWordLetters, NextLetterAndPickedPositionFollowWordOrder) {
    EXPECT_EQ(DailyWordLetters::NextLetter("", IntMask(0)), '\0');
    EXPECT_EQ(DailyWordLetters::NextLetter("TRAIN", IntMask(0)), 'T');
    // Bits 0 and 2 mark T and A as found, so R at position 1 is the first letter still open.
    EXPECT_EQ(DailyWordLetters::NextLetter("TRAIN", IntMask(0b00101)), 'R');
    EXPECT_EQ(DailyWordLetters::NextLetter("TRAIN", IntMask(31)), '\0');

    // "BANANA": the first clear A is taken, one position per pick.
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition("BANANA", IntMask(0), 'A'), 1);
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition("BANANA", IntMask(0b000010), 'A'), 3);
    // Bits 1, 3 and 5 are the three As of BANANA, so none is left to take.
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition("BANANA", IntMask(0b101010), 'A'), std::nullopt);
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition("BANANA", IntMask(0), 'Q'), std::nullopt);
    // Exact characters: a lower-case letter is another letter.
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition("BANANA", IntMask(0), 'a'), std::nullopt);
    // Positions past the 32 bits of the mask are never taken.
    EXPECT_EQ(DailyWordLetters::FirstUnfoundPosition(std::string(32, 'A') + "Z", IntMask(0), 'Z'),
              std::nullopt);
}

}  // namespace
