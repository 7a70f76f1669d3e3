#pragma once
// Time formats and Unix time. A time says which zone it is in: a UTC time is used as it is, any other is
// read as device-local time and converted to UTC first.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/clock.h"

namespace Zarvo::Common {

// The clock a timed wait runs on.
enum class TimeOption {
    ScaledTime = 0,    // game time: stands still while the time scale is 0
    UnscaledTime = 1,  // real time since start-up
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct ZonedDateTime {
    engine::DateTime time;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr ZonedDateTime Utc(engine::DateTime t) { return {t, DateTimeKind::Utc}; }
    static constexpr ZonedDateTime Local(engine::DateTime t) { return {t, DateTimeKind::Local}; }

    friend bool operator==(const ZonedDateTime&, const ZonedDateTime&) = default;
};

namespace TimeUtility {

// 1970-01-01 00:00:00 UTC.
inline constexpr ZonedDateTime epoch = ZonedDateTime::Utc(engine::DateTime{engine::DateTime::UnixEpochTicks});

// The UTC instant of a time; local and unspecified times go through the device's time zone.
engine::DateTime ToUniversalTime(const ZonedDateTime& time);

ZonedDateTime FromUnixTime(std::int64_t unixtime);
// Whole seconds since `epoch`, the fraction cut toward zero (1.9 s before it gives -1).
std::int64_t ToUnixTime(const ZonedDateTime& time);
engine::TimeSpan GetCurrentTimeZoneUTCOffset(const ZonedDateTime& time);

// "2017-03-05T14:07:09.5000000Z".
std::string ToJSON(const ZonedDateTime& value);
// "Sun, 05 Mar 2017 14:07:09 GMT".
std::string ToRFC1123(const ZonedDateTime& value);
// Only the exact RFC 1123 form with English names and the right day name; the result is UTC.
bool TryParseRFC1123(std::string_view str, ZonedDateTime& result);
// 0 for an empty text or one that does not parse.
std::int64_t RFC1123StringToUnixTime(std::string_view str);

// "yyyyMMddHHmmssfffffff": 21 digits.
std::string ToSortableNumber(const ZonedDateTime& value);
// Only exactly 21 digits of a valid date; the text is read as UTC.
bool TryParseSortableNumber(std::string_view str, ZonedDateTime& result);

}  // namespace TimeUtility
}  // namespace Zarvo::Common
