/*
 * Checks conversions between date-times and Unix seconds, sortable digit strings, JSON and RFC
 * 1123 text. A fake clock fixes the device zone for each test, so results for local times do not
 * depend on the machine. One sample time with a half-second fraction runs through most of the
 * tests and shows which formats keep the fraction and which cut it.
 */
#include "game/common/time_utility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/clock.h"

namespace Zarvo::Common {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// The result of FromParts is dereferenced unchecked, so the parts must form a real date. Ten
// million ticks make one second.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t extraTicks = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s)->AddTicks(extraTicks);
}

// 2017-03-05 14:07:09.5 UTC, a Sunday.
const ZonedDateTime kSample = ZonedDateTime::Utc(At(2017, 3, 5, 14, 7, 9, 5'000'000));

class TimeUtilityTest : public ::testing::Test {
  protected:
    // The clock source is global, so TearDown has to reset it or the fake zone would carry over
    // into other tests.
    void SetUp() override {
        // The device zone is two hours ahead of UTC.
        engine::Clock::SetSource(
            std::make_shared<engine::FakeClock>(DateTime{}, TimeSpan::FromSeconds(7200)));
    }
    void TearDown() override { engine::Clock::ResetSource(); }
};

TEST_F(TimeUtilityTest, UnixTimeRoundTripsAndCutsFractionsTowardZero) {
    EXPECT_EQ(TimeUtility::ToUnixTime(TimeUtility::FromUnixTime(1500000000)), 1500000000);
    EXPECT_EQ(TimeUtility::FromUnixTime(0), TimeUtility::epoch);
    EXPECT_EQ(TimeUtility::FromUnixTime(0).kind, DateTimeKind::Utc);

    struct Case {
        std::int64_t ticksFromEpoch;
        std::int64_t unix;
    };
    // Negative times tell cutting from rounding down: -1.9 s gives -1 where a floor would give -2,
    // and -0.5 s gives 0 instead of -1.
    const Case cases[] = {
        {19'000'000, 1},    // 1.9 s after
        {-19'000'000, -1},  // 1.9 s before: toward zero, not down
        {-5'000'000, 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        const ZonedDateTime time = ZonedDateTime::Utc(TimeUtility::epoch.time.AddTicks(c.ticksFromEpoch));
        EXPECT_EQ(TimeUtility::ToUnixTime(time), c.unix) << c.ticksFromEpoch;
    }
}

TEST_F(TimeUtilityTest, FormatsUtcTimes) {
    EXPECT_EQ(TimeUtility::ToSortableNumber(kSample), "201703051407095000000");
    EXPECT_EQ(TimeUtility::ToJSON(kSample), "2017-03-05T14:07:09.5000000Z");
    EXPECT_EQ(TimeUtility::ToRFC1123(kSample), "Sun, 05 Mar 2017 14:07:09 GMT");
    EXPECT_EQ(TimeUtility::ToJSON(ZonedDateTime::Utc(At(7, 1, 2, 3, 4, 5))), "0007-01-02T03:04:05.0000000Z");
}

TEST_F(TimeUtilityTest, LocalAndUnmarkedTimesAreConvertedThroughTheDeviceZone) {
    // The device clock shows 16:07:09.5 at the sample instant. A time with no kind mark is treated
    // as local, so both variants lose 7200 s and give the same UTC result.
    const DateTime localReading = kSample.time.AddSeconds(7200);
    for (const ZonedDateTime time : {ZonedDateTime::Local(localReading), ZonedDateTime{localReading}}) {
        EXPECT_EQ(TimeUtility::ToUniversalTime(time), kSample.time);
        EXPECT_EQ(TimeUtility::ToJSON(time), "2017-03-05T14:07:09.5000000Z");
        EXPECT_EQ(TimeUtility::ToUnixTime(time), 1488722829);
        EXPECT_EQ(TimeUtility::GetCurrentTimeZoneUTCOffset(time), TimeSpan::FromSeconds(7200));
    }
}

TEST_F(TimeUtilityTest, ParsesOnlyTheExactRfc1123Form) {
    ZonedDateTime parsed;
    ASSERT_TRUE(TimeUtility::TryParseRFC1123("Sun, 06 Nov 1994 08:49:37 GMT", parsed));
    EXPECT_EQ(parsed, ZonedDateTime::Utc(At(1994, 11, 6, 8, 49, 37)));
    EXPECT_EQ(TimeUtility::RFC1123StringToUnixTime("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    // RFC 1123 text has whole seconds only, so the half second is lost here and the check compares
    // Unix seconds, not the full time.
    ASSERT_TRUE(TimeUtility::TryParseRFC1123(TimeUtility::ToRFC1123(kSample), parsed));
    EXPECT_EQ(TimeUtility::ToUnixTime(parsed), 1488722829);

    const char* bad[] = {
        "",
        "Mon, 06 Nov 1994 08:49:37 GMT",   // wrong day name for the date
        "Sun, 06 nov 1994 08:49:37 GMT",   // month name in the wrong case
        "Sun, 06 Nov 1994 08:49:37 UTC",   // other zone
        "Sun, 06 Nov 1994 08:49:37",       // no zone
        "Sun,  6 Nov 1994 08:49:37 GMT",   // one-digit day
        "Thu, 30 Feb 2017 08:49:37 GMT",   // no such date
        "Sun, 06 Nov 1994 24:00:00 GMT",   // no such hour
        "Sun, 06 Nov 1994 08:49:37 GMT ",  // trailing text
        "Sunday, 06-Nov-94 08:49:37 GMT",  // RFC 850
    };
    for (const char* text : bad) {
        // Starting from the sample shows that a failed parse leaves the output as it was. The Unix
        // variant reports failure as 0, which is also the value of the epoch itself.
        ZonedDateTime untouched = kSample;
        EXPECT_FALSE(TimeUtility::TryParseRFC1123(text, untouched)) << text;
        EXPECT_EQ(untouched, kSample) << text;
        EXPECT_EQ(TimeUtility::RFC1123StringToUnixTime(text), 0) << text;
    }
}

TEST_F(TimeUtilityTest, ParsesOnlyTwentyOneDigitSortableNumbers) {
    ZonedDateTime parsed;
    ASSERT_TRUE(TimeUtility::TryParseSortableNumber("201703051407095000000", parsed));
    EXPECT_EQ(parsed, kSample);
    // A valid number is 14 digits of date and time plus 7 of fraction. The last four rows have the
    // right length, so they fail on content: a stray character, an impossible date or a sign.
    const char* bad[] = {
        "20170305140709500000",    // 20 digits
        "2017030514070950000000",  // 22 digits
        "2017030514070950000x0",   // not a digit
        "201713051407095000000",   // month 13
        "201702301407095000000",   // 30 February
        "-01703051407095000000",
    };
    for (const char* text : bad) EXPECT_FALSE(TimeUtility::TryParseSortableNumber(text, parsed)) << text;
}

}  // namespace
}  // namespace Zarvo::Common
