/*
 * Matches the bits of a found mask to the letters of a word by position.
 */
#include "game/progression/daily_word_letters.h"

#include <cstdint>

namespace {

constexpr std::size_t kMaskBits = 32;

}  // namespace

bool DailyWordLetters::IsComplete(std::string_view word, IntMask found) {
    if (word.empty() || word.size() > kMaskBits) return false;
    // The uint32 step keeps a set bit 31 from sign-extending into the upper half. "CAT" needs mask
    // 7, as 7 + 1 == 1 << 3, and 64 bits leave room for 1 << 32.
    const std::uint64_t bits = static_cast<std::uint32_t>(found.mask);
    return bits + 1 == (std::uint64_t{1} << word.size());
}

char DailyWordLetters::NextLetter(std::string_view word, IntMask found) {
    for (std::size_t i = 0; i < word.size() && i < kMaskBits; ++i) {
        if (!found[static_cast<int>(i)]) return word[i];
    }
    return '\0';
}

std::optional<int> DailyWordLetters::FirstUnfoundPosition(std::string_view word, IntMask found, char letter) {
    for (std::size_t i = 0; i < word.size() && i < kMaskBits; ++i) {
        if (word[i] == letter && !found[static_cast<int>(i)]) return static_cast<int>(i);
    }
    return std::nullopt;
}
