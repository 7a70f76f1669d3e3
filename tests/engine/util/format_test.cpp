/*
 * Runs tables of format strings through engine::Format and compares the result with the exact text
 * expected. The tables go through one shared helper, which feeds the run-time form that takes a
 * vector of engine::FormatArg. The last two tests call the variadic form and FormatTo directly,
 * the latter writing into a string the caller owns. Together they pin number styles, rounding, and
 * what happens to placeholders that cannot be filled: they stay in the output as written.
 */
#include "engine/util/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    const char* format;
    std::vector<engine::FormatArg> args;
    const char* expected;
};

// The cases of a table share one EXPECT line, so the trace adds the format string to a failure to
// show which row broke. A failed row does not stop the rows after it.
void ExpectAll(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(engine::Format(c.format, c.args), c.expected);
    }
}

// A placeholder may repeat or appear out of order, and a number style on a text argument is
// ignored. The two 64-bit limits catch any detour through a narrower or floating type, which would
// lose digits.
TEST(FormatTest, PlaceholdersAndArgumentKinds) {
    ExpectAll({
        {"{0}", {5}, "5"},
        {"{0} and {1}", {"coins", 2}, "coins and 2"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"Could not find object of type {0}.", {std::string("Game")}, "Could not find object of type Game."},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:D3}", {"text"}, "text"},
        {"no placeholders", {}, "no placeholders"},
    });
}

// A float shows up to 7 significant digits and a double up to 15, so one third prints differently
// for each. The same limit decides when an exponent appears: 1.5e10 fits a double's 15 digits and
// prints in full, but as a float it becomes 1.5E+10.
TEST(FormatTest, FloatsPrintTheirSignificantDigits) {
    ExpectAll({
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {100.0}, "100"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {1e-5}, "1E-05"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {1.5e10}, "15000000000"},
        {"{0}", {1.5e10f}, "1.5E+10"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0:F1}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
    });
}

// The width counts digits only, so the minus sign comes on top: -123 with D7 gives seven digits
// after the sign. A number wider than its pattern is never cut.
TEST(FormatTest, ZeroPaddedIntegers) {
    ExpectAll({
        {"/{0}_{1:D7}", {"track", 12345}, "/track_0012345"},
        {"{0:D7}", {-123}, "-0000123"},
        {"Player{0:D2}", {7}, "Player07"},
        {"{0:D2}", {123}, "123"},
        {"{0:d}", {42}, "42"},
        {"{0}{1:00}.txt", {"race", 3}, "race03.txt"},
        {"{0:000}", {7}, "007"},
        {"{0:000}", {1234}, "1234"},
        {"{0:00}", {-5}, "-05"},
        {"{0:0} day{1} {2:00}:{3:00}:{4:00}", {2, "s", 3, 4, 5}, "2 days 03:04:05"},
        {"{0:00}:{1:00}:{2:000}", {1, 5, 42}, "01:05:042"},
    });
}

// A comma between digit positions groups by thousands, while one after the last position divides
// by a thousand: 1234567 becomes 1234.567, rounds to 1235 and prints as 1,235. A # position drops
// a missing digit where 0 prints it, hence .5 without a leading zero.
TEST(FormatTest, GroupedAndFixedNumbers) {
    ExpectAll({
        {"{0:#,###0}", {1234567}, "1,234,567"},
        {"{0:#,###0}", {999}, "999"},
        {"{0:#,###0}", {0}, "0"},
        {"{0:#,###0}", {-1234}, "-1,234"},
        {"{0:#,###0}", {1234.5}, "1,235"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1000}, "-1,000"},
        {"{0:N0}", {std::numeric_limits<std::uint64_t>::max()}, "18,446,744,073,709,551,615"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:n0}", {999.4}, "999"},
        {"{0:F1}", {5}, "5.0"},
        {"{0:F}", {1.0}, "1.00"},
        {"{0:F3}", {0.1f}, "0.100"},
        {"{0:F10}", {0.1}, "0.1000000000"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:0.0#}", {1.5}, "1.5"},
        {"{0:0.0#}", {1.256}, "1.26"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:.00}", {12.5}, "12.50"},
        {"{0:0.00}", {2.0}, "2.00"},
        {"{0:0 pts}", {3}, "3 pts"},
        {"{0:#,##0,}", {1234567}, "1,235"},
    });
}

TEST(FormatTest, DecimalRoundingGoesHalfAwayFromZero) {
    ExpectAll({
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F1}", {-2.25}, "-2.3"},
        // Rounded on the printed digits, not on the nearest binary value (2.67499999...).
        {"{0:F2}", {2.675}, "2.68"},
        {"{0:F2}", {0.125f}, "0.13"},
        {"{0:00}", {4.5}, "05"},
        {"{0:00}", {5.5f}, "06"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:N0}", {999.5}, "1,000"},
        // A value that rounds to zero carries no minus sign.
        {"{0:F1}", {-0.04}, "0.0"},
        {"{0:00}", {-0.4}, "00"},
    });
}

// Doubled braces are read from the left: {{{0}}} is an escaped brace, a placeholder and another
// escaped brace, giving {5}. In {0{1} the first part never closes, so it stays as text and {1} is
// still filled with 6.
TEST(FormatTest, EscapesAndTextThatIsNotAPlaceholderStay) {
    ExpectAll({
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {5}, "{5}"},
        {"{1}", {5}, "{1}"},
        {"{0}", {}, "{0}"},
        {"{x}", {5}, "{x}"},
        {"{}", {5}, "{}"},
        {"{-1}", {5}, "{-1}"},
        {"{ 0}", {5}, "{ 0}"},
        {"{0,5}", {5}, "{0,5}"},
        {"{0", {5}, "{0"},
        {"a}b", {}, "a}b"},
        {"{0{1}", {5, 6}, "{06"},
        {"{0:D3}", {1.5}, "{0:D3}"},
        {"{0:Q}", {5}, "{0:Q}"},
        {"{0:F100}", {5}, "{0:F100}"},
        {"{0:0.0E+0}", {5}, "{0:0.0E+0}"},
        {"{0:0%}", {5}, "{0:0%}"},
        {"{99999999999999999999999}", {5}, "{99999999999999999999999}"},
    });
}

TEST(FormatTest, VariadicFormMatchesTheRuntimeForm) {
    EXPECT_EQ(engine::Format("{0} {1:D2} {2:F1} {3} {4}", "Player", 7, 2.25f, 'x', std::string_view("end")),
              "Player 07 2.3 x end");
    // An unsigned char counts as a number here, while the plain char 'x' above prints as a
    // character.
    const unsigned char small = 200;
    EXPECT_EQ(engine::Format("{0}", small), "200");
    EXPECT_EQ(engine::Format("plain"), "plain");
    const std::vector<engine::FormatArg> args = {1, "b"};
    EXPECT_EQ(engine::Format("{1}{0}", args), "b1");
}

TEST(FormatTest, FormatToWritesOverTheTextAndKeepsItsBuffer) {
    std::string out = "an earlier text, long enough to live on the heap";
    const char* buffer = out.data();
    engine::FormatTo(out, "Jump {0} times in one run", 25);
    EXPECT_EQ(out, "Jump 25 times in one run");
    // An unchanged data pointer shows that the string was not reallocated. The new text is shorter
    // than the old one, so the existing capacity is enough.
    EXPECT_EQ(out.data(), buffer);
    // A string argument is read before the text is cleared, even when it is the text itself.
    engine::FormatTo(out, "[{0}]", out);
    EXPECT_EQ(out, "[Jump 25 times in one run]");
    engine::FormatTo(out, "{0:D3}", 7);
    EXPECT_EQ(out, "007");
}

}  // namespace
