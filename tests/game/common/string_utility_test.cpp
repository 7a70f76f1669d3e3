/*
 * Checks the text helpers by passing literal input and comparing the exact result, with failures
 * checked by exception type, return value or captured log text. Bracketed text is covered in
 * layers: single scan calls first, then a helper that chains them over a whole text, then
 * formatting and parsing of whole property sets. The tests share no fixture; the one global they
 * touch is the log console switch, which is turned off and on again within a single test.
 */
#include "game/common/string_utility.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "game/common/exceptions.h"

namespace Zarvo::Common {
namespace {

using StringUtility::GetNextKeyValuePair;
using StringUtility::MatchType;
using StringUtility::NonEscapedIndexOf;

struct Block {
    std::string key;
    std::string value;
    std::ptrdiff_t next;
};

// Each returned index is the start of the next scan. After the last block the scanner returns the
// text size, so the loop condition ends the walk without another call.
std::vector<Block> ScanAll(std::string_view text) {
    std::vector<Block> blocks;
    std::ptrdiff_t index = 0;
    while (index >= 0 && index < static_cast<std::ptrdiff_t>(text.size())) {
        Block block;
        index = GetNextKeyValuePair(text, index, block.key, block.value);
        // This must precede the push: a failed scan clears both outputs, so going on would add an
        // empty block.
        if (index < 0) break;
        block.next = index;
        blocks.push_back(block);
    }
    return blocks;
}

// The first scan returns 10, the position of the bracket that opens [b], so passing 10 back in
// resumes exactly there. The last value runs to the end of the text, and its surrounding spaces
// are trimmed.
TEST(KeyValueScannerTest, ScansTheBlocksOfAText) {
    const std::string text = "x [a] one [b]  two ";
    std::string key = "stale";
    std::string value = "stale";
    EXPECT_EQ(GetNextKeyValuePair(text, 0, key, value), 10);
    EXPECT_EQ(key, "a");
    EXPECT_EQ(value, "one");
    EXPECT_EQ(GetNextKeyValuePair(text, 10, key, value), static_cast<std::ptrdiff_t>(text.size()));
    EXPECT_EQ(key, "b");
    EXPECT_EQ(value, "two");
}

// The stale strings show that failure empties the outputs instead of leaving them alone. In the
// last text the closing bracket comes before the opening one and so closes nothing.
TEST(KeyValueScannerTest, FindsNoBlockAndClearsTheOutputs) {
    for (const std::string_view text :
         {"", "no brackets at all", "[open without close", "text ] [ still open"}) {
        std::string key = "stale";
        std::string value = "stale";
        EXPECT_EQ(GetNextKeyValuePair(text, 0, key, value), -1) << text;
        EXPECT_TRUE(key.empty()) << text;
        EXPECT_TRUE(value.empty()) << text;
    }
}

TEST(KeyValueScannerTest, ValuesSpanLinesAndKeysAreTrimmed) {
    const auto blocks = ScanAll("[ Title ]\nline one\nline two\n\n[Empty]\n\n[Last]\nend");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].key, "Title");
    EXPECT_EQ(blocks[0].value, "line one\nline two");
    EXPECT_EQ(blocks[1].key, "Empty");
    EXPECT_EQ(blocks[1].value, "");
    EXPECT_EQ(blocks[2].value, "end");
}

TEST(KeyValueScannerTest, EscapedBracketsStayInsideKeysAndValues) {
    // The backslash is kept; the block after the escaped bracket is still found.
    const auto blocks = ScanAll("[Hint] press \\[A\\] to jump\n[Key \\] odd] v\n[Next] n");
    // If escapes were ignored, the first value would stop after "press" and the second key at its
    // backslash, so the count of three guards both cases.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].key, "Hint");
    EXPECT_EQ(blocks[0].value, "press \\[A\\] to jump");
    EXPECT_EQ(blocks[1].key, "Key \\] odd");
    EXPECT_EQ(blocks[1].value, "v");
    EXPECT_EQ(blocks[2].key, "Next");
    EXPECT_EQ(blocks[2].value, "n");
}

TEST(KeyValueScannerTest, NonEscapedIndexOf) {
    struct Case {
        std::string_view text;
        std::ptrdiff_t start;
        std::ptrdiff_t expected;
    };
    const Case cases[] = {
        {"[a]", 0, 0},    // an occurrence at position 0
        {"ab[c", 0, 2},   //
        {"ab[c", 3, -1},  // start past the only occurrence
        {"\\[x[", 0, 3},  // the escaped one is passed over
        {"\\[", 0, -1},   // only an escaped one
        {"x[", -4, 1},    // a negative start searches from 0
        {"x[", 99, -1},   // a start past the end finds nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NonEscapedIndexOf(c.text, c.start, '['), c.expected) << c.text << " from " << c.start;
    }
}

// An entry with an empty value is not written, so only two of the three entries come back. The
// line break inside bio survives, while the blank line after each block is trimmed.
TEST(PropertiesTest, FormatThenParseRoundTrips) {
    OrderedDictionary<std::string, std::string> props{{"name", "Ann"}, {"bio", "two\nlines"}, {"empty", ""}};
    const std::string text = StringUtility::FormatProperties(props);
    EXPECT_EQ(text, "[name]\nAnn\n\n[bio]\ntwo\nlines\n\n");
    const auto parsed = StringUtility::ParseProperties(text);
    EXPECT_EQ(parsed, (OrderedDictionary<std::string, std::string>{{"name", "Ann"}, {"bio", "two\nlines"}}));
}

// A repeated key overwrites: a ends as 3, not 1. A bracket in a key is logged as an error, yet the
// key is still written unchanged and unescaped.
TEST(PropertiesTest, LaterKeyReplacesEarlierAndBracketsInKeysAreLogged) {
    EXPECT_EQ(StringUtility::ParseProperties("[a] 1 [b] 2 [a] 3"),
              (OrderedDictionary<std::string, std::string>{{"a", "3"}, {"b", "2"}}));

    engine::Log::SetConsoleEnabled(false);
    // The capture has to exist before the call whose message it records, and it still receives
    // that message while console output is off.
    engine::LogCapture log;
    const std::string text = StringUtility::FormatProperties({{"bad]key", "v"}});
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(text, "[bad]key]\nv\n\n");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Property data should not contain '[' and ']' characters"));
}

TEST(HexTextTest, WritesAndReadsBothCases) {
    const std::vector<std::uint8_t> bytes{0x00, 0xAB, 0xFF};
    EXPECT_EQ(StringUtility::ToHexString(bytes, true), "00abff");
    EXPECT_EQ(StringUtility::ToHexString(bytes, false), "00ABFF");
    EXPECT_EQ(StringUtility::ToHexString({}, true), "");
    EXPECT_EQ(StringUtility::FromHexString("00abFF"), bytes);
    EXPECT_THROW(StringUtility::FromHexString("abc"), ArgumentException);
    EXPECT_THROW(StringUtility::FromHexString("0g"), ArgumentException);
    EXPECT_THROW(StringUtility::ParseHexDigit(' '), ArgumentException);
}

// The sequence );( separates sets, and the outermost parentheses may be missing. An empty item
// between others is kept, but text without any items gives no sets at all.
TEST(SetsTest, ParsesSetsText) {
    using Sets = std::vector<std::vector<std::string>>;
    EXPECT_EQ(StringUtility::ParseSets("(a;b);(c)"), (Sets{{"a", "b"}, {"c"}}));
    EXPECT_EQ(StringUtility::ParseSets("(a;;b)"), (Sets{{"a", "", "b"}}));
    EXPECT_EQ(StringUtility::ParseSets("a;b);(c;d"), (Sets{{"a", "b"}, {"c", "d"}}));
    EXPECT_TRUE(StringUtility::ParseSets("").empty());
    EXPECT_TRUE(StringUtility::ParseSets(");(").empty());
}

// The last row casts 7 to the enum: even two equal strings then do not match.
TEST(MatchTest, MatchesByType) {
    struct Case {
        std::string_view str;
        std::string_view pattern;
        MatchType type;
        bool ignoreCase;
        bool expected;
    };
    const Case cases[] = {
        {"HandLeft", "left", MatchType::EndsWith, true, true},
        {"HandLeft", "left", MatchType::EndsWith, false, false},
        {"HandLeft", "Hand", MatchType::BeginsWith, false, true},
        {"HandLeft", "hand", MatchType::BeginsWith, false, false},
        {"HandLeft", "DLE", MatchType::Contains, true, true},
        {"HandLeft", "dle", MatchType::Contains, false, false},
        {"HandLeft", "dLe", MatchType::Contains, false, true},
        {"Hand", "hand", MatchType::Is, true, true},
        {"Hand", "hand", MatchType::Is, false, false},
        {"Hand", "Hand", static_cast<MatchType>(7), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtility::Match(c.str, c.pattern, c.type, c.ignoreCase), c.expected)
            << c.str << " / " << c.pattern << " type " << static_cast<int>(c.type);
    }
}

// Absent items, nullopt or null pointer, keep their separators, so a trailing one leaves a comma
// and space at the end. The element type decides the text: 97 as an int stays a number.
TEST(ArrayToStringTest, JoinsItemsWithAbsentOnesEmptyAndCharactersAsThemselves) {
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<std::string>{"Is", "EndsWith"}), "Is, EndsWith");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "1, , 3");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<std::string>{}), "");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<const char*>{"a", nullptr, "c"}), "a, , c");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<char>{'a', 'b'}), "a, b");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<std::optional<char>>{'x', std::nullopt}), "x, ");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<int>{97, -1}), "97, -1");
    EXPECT_EQ(StringUtility::ArrayToString(std::vector<bool>{true, false}), "True, False");
}

// 128,1,2,3 reads as alpha 128, blue 1, green 2, red 3, the reverse of the vector's order. Opaque
// red looks the same both ways, so only the 128 row pins that order. A wrong field count gives a
// zero colour, while a bad field throws.
TEST(ColorTextTest, WritesAlphaBlueGreenRedAndReadsItBack) {
    const glm::u8vec4 red(255, 0, 0, 255);
    EXPECT_EQ(StringUtility::ColorToString(red), "255,0,0,255");
    EXPECT_EQ(StringUtility::StringToColor("128,1,2,3"), glm::u8vec4(3, 2, 1, 128));
    EXPECT_EQ(StringUtility::StringToColor(" 255 , 0,0,255"), red);
    EXPECT_EQ(StringUtility::StringToColor("1,2,3"), glm::u8vec4(0, 0, 0, 0));
    EXPECT_THROW(StringUtility::StringToColor("1,2,x,4"), FormatException);
    EXPECT_THROW(StringUtility::StringToColor("1,2,256,4"), OverflowException);
    EXPECT_THROW(StringUtility::StringToColor("1,2,-1,4"), OverflowException);
}

}  // namespace
}  // namespace Zarvo::Common
