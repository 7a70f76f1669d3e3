/*
 * Converts between tick counts and calendar fields, text and Unix seconds, and hands out the
 * current time from a replaceable source. Field getters and formatting clamp the ticks to the
 * calendar and then divide; parsing and FromParts() go the other way and return nothing for input
 * that does not fit. Arithmetic on dates runs through AddTicks(), which saturates first and clamps
 * afterwards. The clock functions share one source slot guarded by a mutex, which is held only
 * while the pointer is copied or replaced.
 */
#include "engine/util/clock.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "engine/util/digits.h"

namespace engine {
namespace {

// Leap days included: 400 years hold 97 of them, the first three centuries of a cycle 24 each, and
// a four-year group normally one.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
// Entry m - 1 is the count of days before month m. The 13th entry is the whole year, which gives
// December its length and ends the month search in ToCivil().
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysBeforeMonthLeap = {0,   31,  60,  91,  121, 152, 182,
                                                      213, 244, 274, 305, 335, 366};

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    return ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only two values of the same sign can overflow, so the sign of `b` alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t TicksFrom(double amount, double ticksPerUnit) {
    // NaN has to go first: it fails both limit checks below and would reach llround(), whose
    // result for it is unspecified.
    if (std::isnan(amount)) return 0;
    const double ticks = amount * ticksPerUnit;
    // 2^63 as a double; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::llround(ticks));
}

// Days from 0001-01-01 to the start of `year`, leap days of the finished years included. Year 1
// gives 0; year 5 gives 4 * 365 + 1 = 1461.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Peels off 400-year, 100-year, 4-year and single-year blocks, leaving a 0-based day of the year.
// Day 146,096 shows both corrections: y100 comes out as 4 and becomes 3, leaving 36,524; y4 is 24,
// leaving 1,460; y1 comes out as 4 and becomes 3, leaving 365. The year is 300 + 96 + 3 + 1 = 400,
// and day index 365 is December 31.
CivilDate ToCivil(std::int64_t ticks) {
    std::int64_t n = ClampTicks(ticks) / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& before = DateTime::IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    const int dayIndex = static_cast<int>(n);
    // Moves on while the day lies at or past the start of the next month. In a common year index
    // 31 passes January's 31 and stops below 59, giving February 1.
    int month = 1;
    while (dayIndex >= before[static_cast<std::size_t>(month)]) ++month;
    return {year, month, dayIndex - before[static_cast<std::size_t>(month - 1)] + 1, dayIndex + 1};
}

// Pads with zeros on the left up to `width`; a longer number is written whole. Callers pass values
// that are not negative.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out.append(digits);
}

// "yyyy-MM-dd?HH:mm:ss" with `separator` between date and time.
std::optional<DateTime> ParseDateAndTime(std::string_view text, char separator) {
    // The length is tested first because the separator checks index up to 16. Text beyond 19
    // characters is accepted here and left to the caller to judge.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != separator || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return DateTime::FromParts(*year, *month, *day, *hour, *minute, *second);
}

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// The slot is created on first use with the system clock in it. Hold SourceMutex() while touching
// the reference it returns.
std::shared_ptr<IClockSource>& SourceSlot() {
    static std::shared_ptr<IClockSource> source = std::make_shared<SystemClockSource>();
    return source;
}

// Returns its own shared pointer, so the source stays alive for the caller even if SetSource()
// replaces it meanwhile. The source is then called without the lock, possibly from several threads
// at once.
std::shared_ptr<IClockSource> CurrentSource() {
    std::lock_guard lock(SourceMutex());
    return SourceSlot();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{TicksFrom(seconds, TicksPerSecond)};
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan{TicksFrom(days, TicksPerDay)};
}
TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan{SaturatingAdd(a.ticks, b.ticks)};
}
TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return a + (-b);
}
// The lowest int64 has no positive counterpart, so its negation saturates to the highest.
TimeSpan operator-(TimeSpan a) {
    return TimeSpan{a.ticks == std::numeric_limits<std::int64_t>::min()
                        ? std::numeric_limits<std::int64_t>::max()
                        : -a.ticks};
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // The month is checked before DaysInMonth() is asked, and February 29 passes only in a leap
    // year. A second of 60 is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const auto& before = IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    const std::int64_t days = DaysBeforeYear(year) + before[static_cast<std::size_t>(month - 1)] + day - 1;
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Compared in seconds, before the multiplication, so that a huge input cannot overflow it.
    if (seconds > kMaxSeconds) return DateTime{MaxTicks};
    if (seconds < kMinSeconds) return DateTime{0};
    return DateTime{UnixEpochTicks + seconds * TimeSpan::TicksPerSecond};
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t delta = ticks - UnixEpochTicks;
    std::int64_t seconds = delta / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a time before 1970 with a part second needs one less:
    // half a second before the epoch gives 0, then -1.
    if (delta % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& before = IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    return before[static_cast<std::size_t>(month)] - before[static_cast<std::size_t>(month - 1)];
}

int DateTime::year() const {
    return ToCivil(ticks).year;
}
int DateTime::month() const {
    return ToCivil(ticks).month;
}
int DateTime::day() const {
    return ToCivil(ticks).day;
}
int DateTime::dayOfYear() const {
    return ToCivil(ticks).dayOfYear;
}
// Field values of a tick count outside the calendar are those of the nearest end.
int DateTime::hour() const {
    return static_cast<int>(ClampTicks(ticks) / TimeSpan::TicksPerHour % 24);
}
int DateTime::minute() const {
    return static_cast<int>(ClampTicks(ticks) / TimeSpan::TicksPerMinute % 60);
}
int DateTime::second() const {
    return static_cast<int>(ClampTicks(ticks) / TimeSpan::TicksPerSecond % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>(ClampTicks(ticks) / TimeSpan::TicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const {
    // Day 0 has to give 1 for Monday, hence the + 1; day 6 gives 7 % 7 = 0, Sunday.
    return static_cast<int>((ClampTicks(ticks) / TimeSpan::TicksPerDay + 1) % 7);
}
DateTime DateTime::date() const {
    const std::int64_t clamped = ClampTicks(ticks);
    return DateTime{clamped - clamped % TimeSpan::TicksPerDay};
}

DateTime DateTime::AddTicks(std::int64_t delta) const {
    // The sum saturates before it is clamped; a wrapped sum would turn negative and land on the
    // first date instead of the last.
    return DateTime{ClampTicks(SaturatingAdd(ticks, delta))};
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(TimeSpan::FromSeconds(seconds).ticks);
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(TimeSpan::FromDays(days).ticks);
}

DateTime operator-(DateTime a, TimeSpan b) {
    return a + (-b);
}

std::string DateTime::ToInvariantString() const {
    const CivilDate civil = ToCivil(ticks);
    std::string out;
    out.reserve(19);
    AppendDigits(out, civil.year, 4);
    out.push_back('-');
    AppendDigits(out, civil.month, 2);
    out.push_back('-');
    AppendDigits(out, civil.day, 2);
    out.push_back(' ');
    AppendDigits(out, hour(), 2);
    out.push_back(':');
    AppendDigits(out, minute(), 2);
    out.push_back(':');
    AppendDigits(out, second(), 2);
    return out;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    // ParseDateAndTime() lets longer text through, so the exact length is enforced here.
    if (text.size() != 19) return std::nullopt;
    return ParseDateAndTime(text, ' ');
}

std::string DateTime::ToRoundTripString(bool utc) const {
    std::string out = ToInvariantString();
    // The clamped year always takes four digits, so index 10 is the space between date and time.
    out[10] = 'T';
    out.push_back('.');
    // The remainder within the second is in ticks of 100 ns, so seven digits hold it exactly.
    AppendDigits(out, ClampTicks(ticks) % TimeSpan::TicksPerSecond, 7);
    if (utc) out.push_back('Z');
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    auto whole = ParseDateAndTime(text, 'T');
    if (!whole) return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // An eighth digit fails the parse; it is not rounded away.
            if (digits == 7) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" reads as 5 and becomes 5,000,000, half a second.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // Text without a suffix keeps offset zero, so its time is taken as it stands.
    std::int64_t offsetTicks = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const auto hours = ReadDigits(text, at + 1, 2);
        const auto minutes = ReadDigits(text, at + 4, 2);
        if (!hours || !minutes || text[at + 3] != ':' || *hours > 14 || *minutes > 59) return std::nullopt;
        offsetTicks = *hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute;
        if (text[at] == '-') offsetTicks = -offsetTicks;
        at += 6;
    }
    // Anything left after the suffix fails the parse.
    if (at != text.size()) return std::nullopt;
    // The offset is subtracted: 12:00 at "+02:00" is 10:00 UTC. A result pushed off the calendar
    // is refused, not clamped, as with the first midnight at "+01:00".
    const std::int64_t utc = whole->ticks + fraction - offsetTicks;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime{utc};
}

DateTime SystemClockSource::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime{ClampTicks(DateTime::UnixEpochTicks + hundredNs)};
}

TimeSpan SystemClockSource::UtcOffsetAt(DateTime utc) {
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // If the conversion fails the offset is zero, so local time equals UTC.
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan{};
    return TimeSpan{static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond};
}

DateTime Clock::UtcNow() {
    return CurrentSource()->UtcNow();
}

DateTime Clock::LocalNow() {
    // One source answers both questions, so a SetSource() in between cannot pair one clock's time
    // with another's offset.
    const auto source = CurrentSource();
    const DateTime utc = source->UtcNow();
    return utc + source->UtcOffsetAt(utc);
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    return CurrentSource()->UtcOffsetAt(utc);
}

void Clock::SetSource(std::shared_ptr<IClockSource> source) {
    // The slot is never left null, which lets the functions above call through it unchecked.
    if (!source) source = std::make_shared<SystemClockSource>();
    std::lock_guard lock(SourceMutex());
    SourceSlot() = std::move(source);
}

void Clock::ResetSource() {
    SetSource(nullptr);
}

std::string_view Clock::EnglishDayName(int dayOfWeek) {
    static constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};
    if (dayOfWeek < 0 || dayOfWeek >= 7) return {};
    return kNames[static_cast<std::size_t>(dayOfWeek)];
}

}  // namespace engine
