#pragma once
// The letters of the daily word against the profile's mask of found letters (bit i = letter i found).
// Only the first 32 positions have a bit; a longer word (from a damaged save) can never be completed.
#include <optional>
#include <string_view>

#include "game/common/int_mask.h"

class DailyWordLetters {
  public:
    DailyWordLetters() = delete;

    // Not empty, bits 0 to length - 1 all set and no other bit.
    static bool IsComplete(std::string_view word, IntMask found);
    // The first letter, in word order, not yet found; '\0' when the word is empty or complete.
    static char NextLetter(std::string_view word, IntMask found);
    // The first position holding exactly `letter` whose bit is clear.
    static std::optional<int> FirstUnfoundPosition(std::string_view word, IntMask found, char letter);
};
