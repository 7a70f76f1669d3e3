#pragma once
// Fixed-width decimal fields of date and time texts.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Exactly `width` decimal digits starting at `at`; nothing when they are not all there.
inline std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace engine
