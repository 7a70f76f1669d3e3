#pragma once
// Calendar dates in 100-ns ticks since 0001-01-01 00:00:00, and the injectable clock that reads them.
// Dates carry no zone: UtcNow() and LocalNow() say which one a value is in. Arithmetic saturates at
// 0001-01-01 and 9999-12-31 23:59:59.9999999.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // Rounded to the nearest tick; saturates at the int64 range, NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days);

    double totalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double totalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
};

struct DateTime {
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    // Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Whole seconds since 1970-01-01, rounded down.
    std::int64_t ToUnixSeconds() const;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // 0 = Sunday .. 6 = Saturday.
    int dayOfWeek() const;
    // 1 .. 366.
    int dayOfYear() const;
    // Midnight of the same day.
    DateTime date() const;

    DateTime AddTicks(std::int64_t delta) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToInvariantString() const;
    static std::optional<DateTime> ParseInvariant(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ss.fffffff", with a trailing "Z" when `utc`.
    std::string ToRoundTripString(bool utc = false) const;
    // Takes 0 to 7 fraction digits and an optional "Z" or "+hh:mm"/"-hh:mm"; an offset is taken off, so
    // the result is the UTC instant.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.ticks); }
    friend DateTime operator-(DateTime a, TimeSpan b);
};

class IClockSource {
  public:
    virtual ~IClockSource() = default;
    virtual DateTime UtcNow() = 0;
    // The local zone's offset from UTC at that instant (daylight saving included).
    virtual TimeSpan UtcOffsetAt(DateTime utc) = 0;
};

// The machine's clock and time zone.
class SystemClockSource final : public IClockSource {
  public:
    DateTime UtcNow() override;
    TimeSpan UtcOffsetAt(DateTime utc) override;
};

// A clock for tests: UTC now only moves when told, the zone has one fixed offset.
class FakeClock final : public IClockSource {
  public:
    explicit FakeClock(DateTime utcNow = {}, TimeSpan utcOffset = {}) : now_(utcNow), offset_(utcOffset) {}

    void SetUtcNow(DateTime utcNow) { now_ = utcNow; }
    void Advance(TimeSpan by) { now_ = now_ + by; }
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

    DateTime UtcNow() override { return now_; }
    TimeSpan UtcOffsetAt(DateTime) override { return offset_; }

  private:
    DateTime now_;
    TimeSpan offset_;
};

class Clock {
  public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    static TimeSpan UtcOffsetAt(DateTime utc);

    // Replaces the clock for everything that asks; a null source restores the system clock.
    static void SetSource(std::shared_ptr<IClockSource> source);
    static void ResetSource();

    // "Sunday" .. "Saturday" for 0 .. 6; empty otherwise.
    static std::string_view EnglishDayName(int dayOfWeek);
};

}  // namespace engine
