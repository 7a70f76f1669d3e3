#pragma once
// Text helpers of the storage library: hexadecimal text, "[key] value" blocks, sets, name matching, colours.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/util/enum_table.h"
#include "game/common/ordered_dictionary.h"

namespace Zarvo::Common::StringUtility {

#define ZARVO_STRINGUTILITY_MATCHTYPE(X) X(Is, 0) X(EndsWith, 1) X(BeginsWith, 2) X(Contains, 3)
ENGINE_ENUM(MatchType, ZARVO_STRINGUTILITY_MATCHTYPE);

// Two digits per byte, high nibble first.
std::string ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase);
// Throws ArgumentException on a text of odd length or a character that is no hexadecimal digit.
std::vector<std::uint8_t> FromHexString(std::string_view hex);
// Accepts 0-9, A-F and a-f; throws ArgumentException otherwise.
std::uint8_t ParseHexDigit(char c);

// Scans the next "[key] value" block at or after `startIndex`. Key and value are trimmed; the value runs up
// to the next unescaped "[" and may span lines. Returns where the next block starts (the text's length after
// the last block), or -1 when no block is found, with `key` and `value` cleared.
std::ptrdiff_t GetNextKeyValuePair(std::string_view text, std::ptrdiff_t startIndex, std::string& key,
                                   std::string& value);

// First `ch` at or after `startIndex` that is not directly preceded by a backslash, or -1. An escaped one is
// passed over and the search goes on, so a value may hold "\[" and "\]" and the blocks after it are still
// found.
std::ptrdiff_t NonEscapedIndexOf(std::string_view text, std::ptrdiff_t startIndex, char ch);

// Every block of the text; a later key replaces an earlier one.
OrderedDictionary<std::string, std::string> ParseProperties(std::string_view text);
// "[key]\nvalue\n\n" per entry with a non-empty key and value.
std::string FormatProperties(const OrderedDictionary<std::string, std::string>& props);

// "(a;b);(c;d)" gives [["a", "b"], ["c", "d"]].
std::vector<std::vector<std::string>> ParseSets(std::string_view setsString);

bool Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase);

// The text form of one item of `ArrayToString`; an absent item gives "", a character itself.
template <typename T>
std::string ItemToString(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, item);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        return item ? std::string(item) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(item);
    } else {
        return item ? ItemToString(*item) : std::string();
    }
}

// The items' texts joined by ", ".
template <typename Range>
std::string ArrayToString(const Range& items) {
    std::string result;
    bool first = true;
    for (const auto& item : items) {
        if (!first) result += ", ";
        first = false;
        result += ItemToString(item);
    }
    return result;
}

// Alpha, blue, green and red in decimal, joined by ",".
std::string ColorToString(const glm::u8vec4& rgba);
// All channels 0 unless the text has exactly four parts; a bad part throws FormatException or
// OverflowException.
glm::u8vec4 StringToColor(std::string_view text);

}  // namespace Zarvo::Common::StringUtility
