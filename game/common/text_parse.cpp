/*
 * Turns short texts into integers and booleans by strict rules. ParseInteger trims, reads sign and
 * digits and checks the range; the two Int32 functions share it and differ only in how they report
 * failure, one by an empty optional, the other by an exception. ParseBool is layered on
 * TryParseBool in the same way. No function keeps state, and Trim returns a view into the caller's
 * characters, valid only as long as they are.
 */
#include "game/common/text_parse.h"

#include <limits>

#include "game/common/exceptions.h"

namespace Zarvo::Common::TextParse {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// `value` is written only on Ok, so a caller's earlier value survives a failure. White space may
// stand before the sign but not after it: " -12 " gives -12, while "- 12" is BadFormat.
IntParseResult ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    std::string_view digits = Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Catches an empty text, one of blanks only and a lone sign alike.
    if (digits.empty()) return IntParseResult::BadFormat;
    // Ranges here are at most 32 bits wide, so stop accumulating once far past them (no 64-bit overflow).
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (char c : digits) {
        if (c < '0' || c > '9') return IntParseResult::BadFormat;
        // Digits past the limit are still checked but no longer added, so a very long number with
        // a stray letter is BadFormat, not Overflow.
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c - '0');
            tooLarge = magnitude > kLimit;
        }
    }
    if (tooLarge) return IntParseResult::Overflow;
    const std::int64_t result = negative ? -magnitude : magnitude;
    // Tested with the sign applied because the Int32 range is lopsided: -2147483648 fits,
    // 2147483648 does not.
    if (result < min || result > max) return IntParseResult::Overflow;
    value = result;
    return IntParseResult::Ok;
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    std::int64_t value = 0;
    if (ParseInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                     value) != IntParseResult::Ok) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ParseInt32(std::string_view text) {
    std::int64_t value = 0;
    switch (ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), value)) {
        case IntParseResult::Ok:
            return static_cast<std::int32_t>(value);
        case IntParseResult::Overflow:
            throw OverflowException("Value was either too large or too small for an Int32.");
        case IntParseResult::BadFormat:
            break;
    }
    throw FormatException("Input string was not in a correct format.");
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "True")) return true;
    if (EqualsIgnoreCase(trimmed, "False")) return false;
    return std::nullopt;
}

bool ParseBool(std::string_view text) {
    if (const auto value = TryParseBool(text)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace Zarvo::Common::TextParse
