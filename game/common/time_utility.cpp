/*
 * Converts between zoned times, Unix seconds and three fixed-width texts. The formatters first go
 * through ToUniversalTime, so the texts carry UTC fields whatever kind of time came in, and the
 * parsers hand back times marked Utc. Formatting builds on AppendDigits; parsing reads fixed
 * columns, lets DateTime::FromParts reject impossible dates, and writes the result only on
 * success.
 */
#include "game/common/time_utility.h"

#include "engine/util/digits.h"

#include <array>
#include <optional>

namespace Zarvo::Common::TimeUtility {
namespace {
using engine::ReadDigits;

using engine::DateTime;
using engine::TimeSpan;

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Fills from the right, so 7 in 2 places gives "07". Digits beyond `count` are dropped from the
// high end, and a negative value comes out as all zeros.
void AppendDigits(std::string& out, std::int64_t value, int count) {
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0 && value > 0; --i, value /= 10)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

std::int64_t FractionTicks(const DateTime& t) {
    return t.ticks % TimeSpan::TicksPerSecond;
}

std::string_view ShortDayName(const DateTime& t) {
    return engine::Clock::EnglishDayName(t.dayOfWeek()).substr(0, 3);
}

}  // namespace

DateTime ToUniversalTime(const ZonedDateTime& time) {
    if (time.kind == DateTimeKind::Utc) return time.time;
    // The offset belongs to the UTC instant, which is not known yet: guess with the local reading, then
    // correct once, which settles every instant outside the hour a clock change skips or repeats.
    const DateTime guess = time.time - engine::Clock::UtcOffsetAt(time.time);
    // Example with an offset of -5 h that becomes -4 h at 07:00 UTC: local 03:30 that day first
    // guesses 08:30 UTC, where -4 h holds, so the result is 07:30 UTC.
    return time.time - engine::Clock::UtcOffsetAt(guess);
}

ZonedDateTime FromUnixTime(std::int64_t unixtime) {
    return ZonedDateTime::Utc(DateTime::FromUnixSeconds(unixtime));
}

std::int64_t ToUnixTime(const ZonedDateTime& time) {
    // Integer division cuts toward zero, as the format wants for times before the epoch.
    return (ToUniversalTime(time).ticks - epoch.time.ticks) / TimeSpan::TicksPerSecond;
}

// The offset in force at `time` itself, not at the moment of the call, so summer and winter dates
// can differ.
TimeSpan GetCurrentTimeZoneUTCOffset(const ZonedDateTime& time) {
    return engine::Clock::UtcOffsetAt(ToUniversalTime(time));
}

std::string ToJSON(const ZonedDateTime& value) {
    const DateTime t = ToUniversalTime(value);
    std::string out;
    out.reserve(28);
    AppendDigits(out, t.year(), 4);
    out += '-';
    AppendDigits(out, t.month(), 2);
    out += '-';
    AppendDigits(out, t.day(), 2);
    out += 'T';
    AppendDigits(out, t.hour(), 2);
    out += ':';
    AppendDigits(out, t.minute(), 2);
    out += ':';
    AppendDigits(out, t.second(), 2);
    out += '.';
    // The ticks below one second, padded to seven places: half a second is 5000000.
    AppendDigits(out, FractionTicks(t), 7);
    out += 'Z';
    return out;
}

std::string ToRFC1123(const ZonedDateTime& value) {
    const DateTime t = ToUniversalTime(value);
    std::string out;
    out.reserve(29);
    out += ShortDayName(t);
    out += ", ";
    AppendDigits(out, t.day(), 2);
    out += ' ';
    // Months count from 1, the table from 0.
    out += kMonthNames[static_cast<std::size_t>(t.month() - 1)];
    out += ' ';
    AppendDigits(out, t.year(), 4);
    out += ' ';
    AppendDigits(out, t.hour(), 2);
    out += ':';
    AppendDigits(out, t.minute(), 2);
    out += ':';
    AppendDigits(out, t.second(), 2);
    out += " GMT";
    return out;
}

// The length test has to come first: it keeps the fixed indexes and substr calls inside the text.
bool TryParseRFC1123(std::string_view str, ZonedDateTime& result) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT"
    if (str.size() != 29 || str.substr(3, 2) != ", " || str[7] != ' ' || str[11] != ' ' || str[16] != ' ' ||
        str[19] != ':' || str[22] != ':' || str.substr(25) != " GMT")
        return false;
    // Stays 0 when no name matches; the comparison is case-sensitive, so "mar" is refused.
    int month = 0;
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (str.substr(8, 3) == kMonthNames[i]) month = static_cast<int>(i) + 1;
    const auto day = ReadDigits(str, 5, 2);
    const auto year = ReadDigits(str, 12, 4);
    const auto hour = ReadDigits(str, 17, 2);
    const auto minute = ReadDigits(str, 20, 2);
    const auto second = ReadDigits(str, 23, 2);
    if (month == 0 || !day || !year || !hour || !minute || !second) return false;
    const auto time = DateTime::FromParts(*year, month, *day, *hour, *minute, *second);
    // The day name must agree with the date: 5 March 2017 was a Sunday, so "Mon, 05 Mar 2017"
    // fails.
    if (!time || ShortDayName(*time) != str.substr(0, 3)) return false;
    result = ZonedDateTime::Utc(*time);
    return true;
}

std::int64_t RFC1123StringToUnixTime(std::string_view str) {
    ZonedDateTime parsed;
    // The epoch itself also gives 0, so a caller that must tell it from a failure needs
    // TryParseRFC1123.
    if (str.empty() || !TryParseRFC1123(str, parsed)) return 0;
    return ToUnixTime(parsed);
}

// Fixed widths from the year down make text order equal time order: 4 + 5 * 2 + 7 = 21 digits.
std::string ToSortableNumber(const ZonedDateTime& value) {
    const DateTime t = ToUniversalTime(value);
    std::string out;
    out.reserve(21);
    AppendDigits(out, t.year(), 4);
    AppendDigits(out, t.month(), 2);
    AppendDigits(out, t.day(), 2);
    AppendDigits(out, t.hour(), 2);
    AppendDigits(out, t.minute(), 2);
    AppendDigits(out, t.second(), 2);
    AppendDigits(out, FractionTicks(t), 7);
    return out;
}

bool TryParseSortableNumber(std::string_view str, ZonedDateTime& result) {
    if (str.size() != 21) return false;
    const auto year = ReadDigits(str, 0, 4);
    const auto month = ReadDigits(str, 4, 2);
    const auto day = ReadDigits(str, 6, 2);
    const auto hour = ReadDigits(str, 8, 2);
    const auto minute = ReadDigits(str, 10, 2);
    const auto second = ReadDigits(str, 12, 2);
    const auto fraction = ReadDigits(str, 14, 7);
    if (!year || !month || !day || !hour || !minute || !second || !fraction) return false;
    const auto time = DateTime::FromParts(*year, *month, *day, *hour, *minute, *second);
    if (!time) return false;
    // FromParts reaches only whole seconds, so the seven fraction digits are added as ticks
    // afterwards.
    result = ZonedDateTime::Utc(time->AddTicks(*fraction));
    return true;
}

}  // namespace Zarvo::Common::TimeUtility
