/*
 * Checks a calendar type that counts ticks from the first day of year 1, and a clock whose time
 * comes from a replaceable source. The date tests cover fields, calendar steps, range checks,
 * saturation at both ends and two text formats, mostly through tables of dates built with At. The
 * clock tests install a fake source before each test and reset it afterwards, because the source
 * is shared by all callers of Clock. The last test sets the TZ variable for its own duration and
 * checks the offsets the system source derives from it.
 */
#include "engine/util/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::FakeClock;
using engine::TimeSpan;

// Builds a date for the tables below. Invalid parts are reported as a failure but the test goes on
// with tick zero, because gtest's ASSERT macros cannot be used in a function that returns a value.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    const auto date = DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
    EXPECT_TRUE(date.has_value()) << year << "-" << month << "-" << day;
    return date.value_or(DateTime{});
}

TEST(DateTimeTest, FieldsOfKnownInstants) {
    // A tick is 100 nanoseconds, so 1234 of them add about 0.12 ms and the millisecond field must
    // still read 250.
    const DateTime t = At(2024, 2, 29, 13, 5, 9, 250).AddTicks(1234);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 5);
    EXPECT_EQ(t.second(), 9);
    EXPECT_EQ(t.millisecond(), 250);
    // Days of the year count from 1: 31 in January plus 29 makes 60.
    EXPECT_EQ(t.dayOfYear(), 60);
    EXPECT_EQ(t.date(), At(2024, 2, 29));
    EXPECT_EQ(DateTime{0}.ToInvariantString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime{DateTime::MaxTicks}.ToRoundTripString(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTimeTest, CalendarStepsAcrossMonthYearAndLeapEnds) {
    struct Case {
        DateTime start;
        double days;
        const char* expected;
    };
    // A year divisible by 100 is a leap year only if 400 divides it too, so 1900 skips 29 February
    // and 2000 has it. The last row adds one second as a fraction of a day that a double cannot
    // hold exactly; a result one tick short would still print 23:59:59 of the old year.
    const Case cases[] = {
        {At(2024, 2, 28), 1, "2024-02-29 00:00:00"},
        {At(2023, 2, 28), 1, "2023-03-01 00:00:00"},
        {At(2024, 3, 1), -1, "2024-02-29 00:00:00"},
        {At(1900, 2, 28), 1, "1900-03-01 00:00:00"},
        {At(2000, 2, 28), 1, "2000-02-29 00:00:00"},
        {At(2024, 12, 31), 1, "2025-01-01 00:00:00"},
        {At(2024, 1, 31), 1, "2024-02-01 00:00:00"},
        {At(2024, 4, 30), 1, "2024-05-01 00:00:00"},
        {At(2024, 1, 1), 366, "2025-01-01 00:00:00"},
        {At(2023, 1, 1), 365, "2024-01-01 00:00:00"},
        {At(2024, 6, 1), 0.5, "2024-06-01 12:00:00"},
        {At(1999, 12, 31, 23, 59, 59), 1.0 / 86400, "2000-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.start.AddDays(c.days).ToInvariantString(), c.expected);
    }
    EXPECT_EQ(At(2024, 12, 31, 23, 59, 59).AddSeconds(1).ToInvariantString(), "2025-01-01 00:00:00");
    EXPECT_EQ(At(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(At(2023, 12, 31).dayOfYear(), 365);
}

TEST(DateTimeTest, OnlyRealDatesCanBeBuilt) {
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
    EXPECT_TRUE(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).has_value());
    // The columns are year, month, day, hour, minute, second and millisecond. Most rows are just
    // one step outside a limit, such as hour 24, second 60 or day 0, so leap seconds are refused
    // as well.
    const int invalid[][7] = {
        {1900, 2, 29, 0, 0, 0, 0}, {2100, 2, 29, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
        {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, -1, 0, 0, 0}};
    for (const auto& p : invalid) {
        EXPECT_FALSE(DateTime::FromParts(p[0], p[1], p[2], p[3], p[4], p[5], p[6]).has_value())
            << p[0] << "-" << p[1] << "-" << p[2] << " " << p[3] << ":" << p[4] << ":" << p[5] << "." << p[6];
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // A month that does not exist has 0 days; it is not an error.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTimeTest, DayOfWeekStartsAtSunday) {
    struct Case {
        DateTime date;
        int expected;
        const char* name;
    };
    // Sunday is 0 and Saturday 6. The row at 23:59 shows that the time of day does not shift the
    // weekday, and the first and last rows cover both ends of the calendar.
    const Case cases[] = {
        {At(1, 1, 1), 1, "Monday"},       {At(1970, 1, 1), 4, "Thursday"},
        {At(2000, 1, 1), 6, "Saturday"},  {At(2023, 12, 31), 0, "Sunday"},
        {At(2024, 2, 29), 4, "Thursday"}, {At(2024, 3, 5, 23, 59), 2, "Tuesday"},
        {At(9999, 12, 31), 5, "Friday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToInvariantString());
        EXPECT_EQ(c.date.dayOfWeek(), c.expected);
        EXPECT_EQ(Clock::EnglishDayName(c.date.dayOfWeek()), c.name);
    }
    EXPECT_EQ(Clock::EnglishDayName(3), "Wednesday");
    // Numbers outside 0 to 6 give an empty name.
    EXPECT_EQ(Clock::EnglishDayName(7), "");
    EXPECT_EQ(Clock::EnglishDayName(-1), "");
}

TEST(DateTimeTest, DifferencesAndUnixSeconds) {
    const TimeSpan february = At(2024, 3, 1) - At(2024, 2, 1);
    EXPECT_EQ(february.totalDays(), 29.0);
    EXPECT_EQ((At(2024, 1, 1, 0, 1, 30) - At(2024, 1, 1)).totalSeconds(), 90.0);
    // A single tick is enough to order two dates.
    EXPECT_LT(At(2024, 1, 1), At(2024, 1, 1).AddTicks(1));
    EXPECT_EQ(At(2024, 1, 1) + TimeSpan::FromSeconds(60) - TimeSpan::FromSeconds(60), At(2024, 1, 1));

    EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToInvariantString(), "2023-11-14 22:13:20");
    EXPECT_EQ(At(2023, 11, 14, 22, 13, 20).ToUnixSeconds(), 1'700'000'000);
    // Half a second before 1970 is -0.5, which rounds down to -1; cutting off the fraction would
    // give 0, the same second as the half second after it.
    EXPECT_EQ(At(1970, 1, 1).AddTicks(-5'000'000).ToUnixSeconds(), -1);  // rounds down before 1970
    EXPECT_EQ(At(1970, 1, 1).AddTicks(5'000'000).ToUnixSeconds(), 0);
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheCalendarEnds) {
    const DateTime last{DateTime::MaxTicks};
    EXPECT_EQ(last.AddDays(1), last);
    // The sum does not fit in 64 bits, so the limit has to be applied before the addition can
    // overflow.
    EXPECT_EQ(last.AddTicks(std::numeric_limits<std::int64_t>::max()), last);
    EXPECT_EQ(DateTime{0}.AddSeconds(-1), DateTime{0});
    // Far more ticks than a 64-bit integer holds. Converting such a double directly would be
    // undefined, so it has to be limited while it is still a double.
    EXPECT_EQ(At(2024, 1, 1).AddDays(1e300), last);
    EXPECT_EQ(At(2024, 1, 1).AddDays(-1e300), DateTime{0});
    // NaN is neither above nor below a limit, so it needs a rule of its own: the date stays as it
    // is.
    EXPECT_EQ(At(2024, 1, 1).AddDays(std::nan("")), At(2024, 1, 1));
    // Turning these seconds into ticks multiplies them by 10,000,000, which would overflow without
    // a check on the seconds first.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), last);
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), DateTime{0});
    // Values outside the calendar read as the nearest end instead of failing.
    EXPECT_EQ(DateTime{-10}.year(), 1);
    EXPECT_EQ(DateTime{DateTime::MaxTicks + 10}.year(), 9999);
}

TEST(DateTimeTest, InvariantTextRoundTrips) {
    const DateTime t = At(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(t.ToInvariantString(), "2024-02-29 13:05:09");
    EXPECT_EQ(DateTime::ParseInvariant("2024-02-29 13:05:09"), t);
    EXPECT_EQ(DateTime::ParseInvariant("0001-01-01 00:00:00"), DateTime{0});
    // The form is fixed down to each character: two-digit fields, a space between date and time,
    // nothing after the seconds. The last entry has a sign where a digit belongs, which a general
    // number parser would accept.
    for (const char* bad : {"2024-02-30 00:00:00", "2024-2-29 00:00:00", "2024-02-29T13:05:09",
                            "2024-02-29 13:05:09 ", "2024-02-29 13:05", "2024-02-29 25:00:00", "",
                            "abcd-ef-gh ij:kl:mn", "0000-01-01 00:00:00", "2024-02-29 13:05:+9"}) {
        EXPECT_FALSE(DateTime::ParseInvariant(bad).has_value()) << bad;
    }
}

TEST(DateTimeTest, RoundTripTextKeepsEveryTick) {
    // 1,234,567 ticks are 0.1234567 seconds, so all seven digits of the fraction are in use and a
    // lost one would show.
    const DateTime t = At(2024, 2, 29, 13, 5, 9).AddTicks(1'234'567);
    EXPECT_EQ(t.ToRoundTripString(), "2024-02-29T13:05:09.1234567");
    EXPECT_EQ(t.ToRoundTripString(true), "2024-02-29T13:05:09.1234567Z");
    EXPECT_EQ(DateTime::ParseRoundTrip(t.ToRoundTripString()), t);
    // The Z does not change the parsed value, and a text without it gives the same date.
    EXPECT_EQ(DateTime::ParseRoundTrip(t.ToRoundTripString(true)), t);
    // A short fraction is read as a decimal: .5 is 500 milliseconds, not 5 ticks.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-02-29T13:05:09.5"), At(2024, 2, 29, 13, 5, 9, 500));
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-02-29T13:05:09"), At(2024, 2, 29, 13, 5, 9));
    // An offset is subtracted to reach UTC: 13:05:09 at +02:00 is 11:05:09. In the next check
    // -01:30 adds an hour and a half to 23:30 and so crosses from 29 February into March.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-02-29T13:05:09+02:00"), At(2024, 2, 29, 11, 5, 9));
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-02-29T23:30:00.0000000-01:30"), At(2024, 3, 1, 1, 0, 0));
    // A fraction needs one to seven digits and an offset needs two digits each for hours and
    // minutes. The first day at +01:00 would fall before tick zero and is refused, where
    // arithmetic on dates would stop at the end of the calendar.
    for (const char* bad :
         {"2024-02-29 13:05:09.1234567", "2024-02-29T13:05:09.12345678", "2024-02-29T13:05:09.",
          "2024-02-29T13:05:09Zjunk", "2024-02-29T13:05:09+2:00", "2024-02-29T13:05:09+02",
          "0001-01-01T00:00:00+01:00", "2024-02-29T13:05:09+15:00"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad).has_value()) << bad;
    }
}

// Clock keeps its source between tests, so TearDown has to reset it or later tests would read the
// fake time. The fake is a member, and gtest builds a new fixture for each test, so an advance in
// one test does not reach the next.
class ClockTest : public testing::Test {
  protected:
    void SetUp() override { Clock::SetSource(fake_); }
    void TearDown() override { Clock::ResetSource(); }

    // Shared with Clock, so advancing or shifting the fake through this pointer changes what Clock
    // returns. It starts at 23:30 UTC with an offset of two hours, which puts local time past
    // midnight.
    std::shared_ptr<FakeClock> fake_ =
        std::make_shared<FakeClock>(At(2024, 3, 9, 23, 30), TimeSpan::FromSeconds(7200));
};

TEST_F(ClockTest, NowComesFromTheInjectedSource) {
    EXPECT_EQ(Clock::UtcNow(), At(2024, 3, 9, 23, 30));
    // Local time already runs on the next calendar day.
    EXPECT_EQ(Clock::LocalNow(), At(2024, 3, 10, 1, 30));
    // 10 March 2024 is a Sunday while the UTC date is still Saturday, so the weekday has to come
    // from the local date.
    EXPECT_EQ(Clock::LocalNow().dayOfWeek(), 0);
    // The fake uses one offset for every date, even one 24 years earlier.
    EXPECT_EQ(Clock::UtcOffsetAt(At(2000, 1, 1)).totalHours(), 2.0);

    fake_->Advance(TimeSpan::FromSeconds(45));
    EXPECT_EQ(Clock::UtcNow(), At(2024, 3, 9, 23, 30, 45));
    fake_->SetUtcOffset(TimeSpan::FromSeconds(-5 * 3600));
    // The advance and the new offset combine: 23:30:45 less five hours is 18:30:45, back on 9
    // March.
    EXPECT_EQ(Clock::LocalNow(), At(2024, 3, 9, 18, 30, 45));
}

TEST_F(ClockTest, ResetAndNullSourceFallBackToTheSystemClock) {
    Clock::SetSource(nullptr);
    // The fake stands still at a fixed moment in the past, so any real clock reading differs from
    // it.
    EXPECT_NE(Clock::UtcNow(), fake_->UtcNow());
    Clock::SetSource(fake_);
    EXPECT_EQ(Clock::UtcNow(), fake_->UtcNow());
    Clock::ResetSource();
    EXPECT_NE(Clock::UtcNow(), fake_->UtcNow());
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied at once, because the pointer from getenv may no longer be valid after
        // setenv changes the variable.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect
        // conversions.
        tzset();
    }
    ~ScopedTimeZone() {
        // Without a saved value TZ was not set before, so it is removed rather than set to
        // something.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

TEST(SystemClockSourceTest, OffsetFollowsTheZoneIncludingDaylightSaving) {
    // A rule string, so no zone database is needed: UTC+1, UTC+2 from the last Sunday of March 01:00 UTC
    // to the last Sunday of October 01:00 UTC.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    engine::SystemClockSource source;
    EXPECT_EQ(source.UtcOffsetAt(At(2024, 1, 15, 12)).totalHours(), 1.0);
    EXPECT_EQ(source.UtcOffsetAt(At(2024, 7, 15, 12)).totalHours(), 2.0);
    // 31 March 2024 is the last Sunday of the month, so these two checks sit on either side of the
    // switch, one minute apart.
    EXPECT_EQ(source.UtcOffsetAt(At(2024, 3, 31, 0, 59)).totalHours(), 1.0);
    EXPECT_EQ(source.UtcOffsetAt(At(2024, 3, 31, 1, 0)).totalHours(), 2.0);
}

}  // namespace
