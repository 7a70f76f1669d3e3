/*
 * Converts between text and bytes, properties, item sets and colours, and compares strings.
 * Properties are read pair by pair: each call returns the index where the next one starts, and -1
 * ends the loop. Splitting works on views into the input, which are copied or parsed before a
 * result leaves. Bad hex digits and colour channels throw, while an unclosed property key just
 * ends the reading.
 */
#include "game/common/string_utility.h"

#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "game/common/exceptions.h"
#include "game/common/text_parse.h"

namespace Zarvo::Common::StringUtility {

namespace {

std::ptrdiff_t Length(std::string_view text) {
    return static_cast<std::ptrdiff_t>(text.size());
}

// Needs 0 <= begin <= end <= size, as the casts would turn a negative index into a huge one.
std::string Slice(std::string_view text, std::ptrdiff_t begin, std::ptrdiff_t end) {
    return std::string(
        TextParse::Trim(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin))));
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// separator must not be empty, or `begin` would never advance. The parts view `text` and must not
// outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t found = text.find(separator, begin);
        if (found == std::string_view::npos) break;
        parts.push_back(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
    parts.push_back(text.substr(begin));
    return parts;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = TextParse::ToLowerAscii(c);
    return lower;
}

std::uint8_t ParseChannel(std::string_view text) {
    std::int64_t value = 0;
    switch (TextParse::ParseInteger(text, 0, 255, value)) {
        case TextParse::IntParseResult::Ok:
            return static_cast<std::uint8_t>(value);
        case TextParse::IntParseResult::Overflow:
            throw OverflowException("Value was either too large or too small for an unsigned byte.");
        case TextParse::IntParseResult::BadFormat:
            break;
    }
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

std::string ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase) {
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 47 is 2 * 16 + 15 and gives "2F".
        hex += digits[b / 16];
        hex += digits[b % 16];
    }
    return hex;
}

std::uint8_t ParseHexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    throw ArgumentException("c", "Not a hexadecimal digit.");
}

std::vector<std::uint8_t> FromHexString(std::string_view hex) {
    // Also keeps hex[i + 1] in range below. An empty text passes and gives no bytes.
    if (hex.size() % 2 != 0) throw ArgumentException("hex", "A hexadecimal text needs two digits per byte.");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(ParseHexDigit(hex[i]) * 16 + ParseHexDigit(hex[i + 1])));
    }
    return bytes;
}

// Finds the first ch with no backslash just before it, or gives -1. A negative start counts as 0,
// and the look-back may reach the character before startIndex.
std::ptrdiff_t NonEscapedIndexOf(std::string_view text, std::ptrdiff_t startIndex, char ch) {
    for (std::ptrdiff_t i = startIndex < 0 ? 0 : startIndex; i < Length(text); ++i) {
        if (text[static_cast<std::size_t>(i)] != ch) continue;
        if (i > 0 && text[static_cast<std::size_t>(i - 1)] == '\\') continue;
        return i;
    }
    return -1;
}

// For "[a] 1 [b] 2" from 0, the brackets at 0 and 2 give the key "a", the '[' at 6 ends the value
// "1", and 6 is returned. The last pair returns the text's length. On -1, key and value are empty.
// Backslashes stay in the results. `text` must not view key or value, which are cleared first.
std::ptrdiff_t GetNextKeyValuePair(std::string_view text, std::ptrdiff_t startIndex, std::string& key,
                                   std::string& value) {
    key.clear();
    value.clear();
    const std::ptrdiff_t open = NonEscapedIndexOf(text, startIndex, '[');
    if (open < 0) return -1;
    const std::ptrdiff_t close = NonEscapedIndexOf(text, open + 1, ']');
    if (close < 0) return -1;
    std::ptrdiff_t next = NonEscapedIndexOf(text, close + 1, '[');
    if (next < 0) next = Length(text);
    key = Slice(text, open + 1, close);
    value = Slice(text, close + 1, next);
    return next;
}

OrderedDictionary<std::string, std::string> ParseProperties(std::string_view text) {
    OrderedDictionary<std::string, std::string> props;
    std::ptrdiff_t index = 0;
    std::string key;
    std::string value;
    while (true) {
        index = GetNextKeyValuePair(text, index, key, value);
        if (index < 0) break;
        // A repeated key takes the last value but keeps its first place.
        props.Set(key, value);
        if (index >= Length(text)) break;
    }
    return props;
}

std::string FormatProperties(const OrderedDictionary<std::string, std::string>& props) {
    std::string text;
    for (const auto& [key, value] : props) {
        // Entries left out here do not come back through ParseProperties.
        if (key.empty() || value.empty()) continue;
        if (key.find_first_of("[]") != std::string::npos) {
            engine::Log::Error("Property data should not contain '[' and ']' characters");
        }
        text += '[';
        text += key;
        text += "]\n";
        text += value;
        text += "\n\n";
    }
    return text;
}

// "(a;b);(c)" splits into "(a;b" and "c)"; the outer parentheses then come off, leaving {a, b} and
// {c}. Items are not trimmed. "()" gives one set with one empty item, an empty text no sets.
std::vector<std::vector<std::string>> ParseSets(std::string_view setsString) {
    std::vector<std::string_view> sets;
    for (std::string_view part : Split(setsString, ");(")) {
        if (!part.empty()) sets.push_back(part);
    }
    std::vector<std::vector<std::string>> result;
    if (sets.empty()) return result;
    if (sets.front().starts_with('(')) sets.front().remove_prefix(1);
    // With a single set, front and back are the same view, already shortened above and perhaps
    // empty now.
    if (!sets.back().empty() && sets.back().ends_with(')')) sets.back().remove_suffix(1);
    for (std::string_view set : sets) {
        std::vector<std::string> items;
        for (std::string_view item : Split(set, ";")) items.emplace_back(item);
        result.push_back(std::move(items));
    }
    return result;
}

// An empty pattern matches any text, except under Is, where the text must be empty too.
bool Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase) {
    const std::string strText = ignoreCase ? LowerAscii(str) : std::string(str);
    const std::string patternText = ignoreCase ? LowerAscii(pattern) : std::string(pattern);
    switch (matchType) {
        case MatchType::Is:
            return strText == patternText;
        case MatchType::EndsWith:
            return std::string_view(strText).ends_with(patternText);
        case MatchType::BeginsWith:
            return std::string_view(strText).starts_with(patternText);
        case MatchType::Contains:
            return strText.find(patternText) != std::string::npos;
    }
    return false;
}

// Alpha comes first and red last: r 1, g 2, b 3, a 4 gives "4,3,2,1".
std::string ColorToString(const glm::u8vec4& rgba) {
    return std::to_string(rgba.a) + "," + std::to_string(rgba.b) + "," + std::to_string(rgba.g) + "," +
           std::to_string(rgba.r);
}

glm::u8vec4 StringToColor(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ",");
    // A wrong number of parts gives all zeros, but a bad channel among four throws.
    if (parts.size() != 4) return glm::u8vec4(0, 0, 0, 0);
    const std::uint8_t alpha = ParseChannel(parts[0]);
    const std::uint8_t blue = ParseChannel(parts[1]);
    const std::uint8_t green = ParseChannel(parts[2]);
    const std::uint8_t red = ParseChannel(parts[3]);
    return glm::u8vec4(red, green, blue, alpha);
}

}  // namespace Zarvo::Common::StringUtility
