#pragma once
// Strict parsing of the texts the storage formats hold: decimal numbers and "True"/"False".
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarvo::Common::TextParse {

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool IsWhiteSpace(char c);
std::string_view Trim(std::string_view text);

enum class IntParseResult { Ok, BadFormat, Overflow };

// Decimal integer with an optional sign and surrounding white space; [min, max] lies within 32 bits.
IntParseResult ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);
std::optional<std::int32_t> TryParseInt32(std::string_view text);
// Throws FormatException or OverflowException.
std::int32_t ParseInt32(std::string_view text);

// "True" or "False" in any letter case, surrounding white space ignored.
std::optional<bool> TryParseBool(std::string_view text);
// Throws FormatException.
bool ParseBool(std::string_view text);

const char* BoolText(bool value);

// Ordinal comparisons; the ignore-case forms fold ASCII letters only.
char ToLowerAscii(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Zarvo::Common::TextParse
