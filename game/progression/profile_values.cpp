/*
 * Converts profile fields to and from the text values of the save dictionary. The Save functions
 * format a value and store it under its key's name; the Load functions look that name up, parse
 * the text and fall back to a default when it is missing. Unreadable text gives a warning and the
 * default, except in LoadIntArray, which throws. Each pair has to agree on the format, and dates
 * are written in one form but read in several.
 */
#include "game/progression/profile_values.h"

#include "engine/core/log.h"
#include "game/common/text_parse.h"

namespace ProfileValues {
namespace {

namespace TextParse = Zarvo::Common::TextParse;

void WarnDefault(Key key, const std::string& text, std::string_view what) {
    engine::Log::Warning("PlayerInfo: the stored " + std::string(KeyName(key)) + " \"" + text + "\" is not " +
                         std::string(what) + "; the default is used");
}

// Reads 1 to `maxDigits` decimal digits at `at`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits,
                              std::size_t maxDigits) {
    int value = 0;
    std::size_t digits = 0;
    // Stops after maxDigits even if more digits follow. With a limit of 2, "123" gives 12 and
    // leaves `at` on the 3, so the caller's check for a separator fails.
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    // `at` may have moved even when nothing is returned; the callers give up on the whole text
    // then.
    if (digits < minDigits) return std::nullopt;
    return value;
}

// Moves `at` only on a match, so it can also test for an optional character, as with the seconds
// below.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && TextParse::IsWhiteSpace(text[at])) ++at;
}

// Month/day/year with an optional 24-hour or AM/PM time, as the invariant culture reads it.
std::optional<engine::DateTime> ParseInvariantGeneral(std::string_view text) {
    // One position runs through the whole text. "3/7/2024 2:05 PM" gives month 3, day 7, year
    // 2024, hour 14, minute 5 and second 0.
    std::size_t at = 0;
    const auto month = ReadNumber(text, at, 1, 2);
    if (!month || !Expect(text, at, '/')) return std::nullopt;
    const auto day = ReadNumber(text, at, 1, 2);
    if (!day || !Expect(text, at, '/')) return std::nullopt;
    const auto year = ReadNumber(text, at, 4, 4);
    if (!year) return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    SkipBlanks(text, at);
    // A date without a time keeps the zeros above and means midnight.
    if (at < text.size()) {
        const auto h = ReadNumber(text, at, 1, 2);
        if (!h || !Expect(text, at, ':')) return std::nullopt;
        const auto m = ReadNumber(text, at, 2, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (Expect(text, at, ':')) {
            const auto s = ReadNumber(text, at, 2, 2);
            if (!s) return std::nullopt;
            second = *s;
        }
        SkipBlanks(text, at);
        const std::string_view rest = text.substr(at);
        if (TextParse::EqualsIgnoreCase(rest, "AM") || TextParse::EqualsIgnoreCase(rest, "PM")) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the PM offset is added: 12 AM gives 0, 12 PM
            // gives 12 and 2 PM gives 14.
            hour = hour % 12 + (TextParse::EqualsIgnoreCase(rest, "PM") ? 12 : 0);
        } else if (!rest.empty()) {
            // Any other text after the time rejects the whole value, so the caller can try another
            // format.
            return std::nullopt;
        }
    }
    return engine::DateTime::FromParts(*year, *month, *day, hour, minute, second);
}

// Pads with a zero and keeps the last two digits: 7 gives "07".
void AppendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

// The enumerator's name is the key in the save file, so renaming one makes values stored under the
// old name unreachable and their defaults apply.
std::string_view KeyName(Key key) {
    return engine::EnumName(key);
}

// Gives a pointer into `values`, or null when the key is not stored.
const std::string* Find(const Values& values, Key key) {
    return values.Find(std::string(KeyName(key)));
}

std::int32_t LoadInt(const Values& values, Key key, std::int32_t defaultValue) {
    const std::string* text = Find(values, key);
    // A missing key is normal and gives the default without a warning; text that cannot be parsed
    // is logged below.
    if (!text) return defaultValue;
    if (const auto value = TextParse::TryParseInt32(*text)) return *value;
    WarnDefault(key, *text, "a 32-bit decimal number");
    return defaultValue;
}

std::string LoadString(const Values& values, Key key, std::string_view defaultValue) {
    const std::string* text = Find(values, key);
    return text ? *text : std::string(defaultValue);
}

engine::DateTime LoadDateTime(const Values& values, Key key, engine::DateTime defaultValue) {
    const std::string* text = Find(values, key);
    if (!text) return defaultValue;
    if (const auto value = ParseDateTime(*text)) return *value;
    WarnDefault(key, *text, "a date");
    return defaultValue;
}

// Both a missing and an unreadable date give nothing, but only the unreadable one is logged.
std::optional<engine::DateTime> LoadOptionalDateTime(const Values& values, Key key) {
    const std::string* text = Find(values, key);
    if (!text) return std::nullopt;
    if (auto value = ParseDateTime(*text)) return value;
    engine::Log::Warning("PlayerInfo: the stored " + std::string(KeyName(key)) + " \"" + *text +
                         "\" is not a date; it is left out");
    return std::nullopt;
}

bool LoadBool(const Values& values, Key key, bool defaultValue) {
    const std::string* text = Find(values, key);
    if (!text) return defaultValue;
    if (const auto value = TextParse::TryParseBool(*text)) return *value;
    WarnDefault(key, *text, "True or False");
    return defaultValue;
}

std::vector<std::int32_t> LoadIntArray(const Values& values, Key key,
                                       std::vector<std::int32_t> defaultValue) {
    const std::string* text = Find(values, key);
    if (!text) return defaultValue;
    std::vector<std::int32_t> array;
    // An empty text is a stored empty array, not a missing one, so the default is not used.
    if (text->empty()) return array;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text->find(',', begin);
        // Takes the text up to the next comma, or the rest when there is none. After a comma at
        // the very end, `begin` equals the length, which substr allows, and the item is empty.
        const std::string_view item = std::string_view(*text).substr(
            begin, comma == std::string::npos ? std::string::npos : comma - begin);
        const auto value = TextParse::TryParseInt32(item);
        if (!value) {
            // One bad element rejects the whole array with an exception, so the caller has to be
            // ready for LoadError.
            throw LoadError(std::string(KeyName(key)) + " holds the element \"" + std::string(item) +
                            "\", which is not a 32-bit decimal number");
        }
        array.push_back(*value);
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    return array;
}

void SaveInt(Values& values, Key key, std::int32_t value) {
    values.Set(std::string(KeyName(key)), std::to_string(value));
}

void SaveString(Values& values, Key key, std::string value) {
    values.Set(std::string(KeyName(key)), std::move(value));
}

void SaveDateTime(Values& values, Key key, engine::DateTime value) {
    values.Set(std::string(KeyName(key)), DateTimeText(value));
}

void SaveBool(Values& values, Key key, bool value) {
    values.Set(std::string(KeyName(key)), TextParse::BoolText(value));
}

void SaveIntArray(Values& values, Key key, std::span<const std::int32_t> array) {
    std::string text;
    for (std::int32_t value : array) {
        // Puts commas between elements: 3, 0 and 7 give "3,0,7". The test works because to_string
        // never returns an empty text. An empty array is stored as an empty text, which
        // LoadIntArray reads back as empty.
        if (!text.empty()) text.push_back(',');
        text += std::to_string(value);
    }
    values.Set(std::string(KeyName(key)), std::move(text));
}

// Writes month/day/year and a 24-hour time with fixed widths, 19 characters for a four-digit year:
// 7 March 2024, 14:05:09 becomes "03/07/2024 14:05:09". ParseInvariantGeneral reads this form.
std::string DateTimeText(engine::DateTime value) {
    std::string out;
    out.reserve(19);
    AppendTwoDigits(out, value.month());
    out.push_back('/');
    AppendTwoDigits(out, value.day());
    out.push_back('/');
    const int year = value.year();
    // The year goes out in two halves, 2024 as 20 and 24.
    AppendTwoDigits(out, year / 100);
    AppendTwoDigits(out, year % 100);
    out.push_back(' ');
    AppendTwoDigits(out, value.hour());
    out.push_back(':');
    AppendTwoDigits(out, value.minute());
    out.push_back(':');
    AppendTwoDigits(out, value.second());
    return out;
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    const std::string_view trimmed = TextParse::Trim(text);
    // The form DateTimeText writes is tried first; the other parsers see the text only if it does
    // not match.
    if (auto value = ParseInvariantGeneral(trimmed)) return value;
    // Files written by a build whose culture wrote ISO dates.
    if (auto value = engine::DateTime::ParseInvariant(trimmed)) return value;
    return engine::DateTime::ParseRoundTrip(trimmed);
}

}  // namespace ProfileValues
