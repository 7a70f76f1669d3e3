/*
 * Checks how arrays and dictionaries are turned into text and back. Three text forms appear:
 * separate strings for arrays, a flat comma list of alternating keys and values, and
 * name-number,number;name-number for lists of numbers. The readers differ in strictness: arrays
 * and text-keyed dictionaries throw on a bad value, while those keyed by enum names drop or repair
 * the part that does not fit.
 */
#include "game/common/globals_converters.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/common/exceptions.h"
#include "game/common/globals_enum_converters.h"
#include "test_enums.h"

namespace Zarvo::Common {
namespace {

using Testing::Runner;

TEST(ArrayTextTest, FlagsAndNumbersRoundTrip) {
    const std::vector<bool> flags{true, false, true};
    const auto flagTexts = Globals::convertAllBoolToString(flags);
    EXPECT_EQ(flagTexts, (std::vector<std::string>{"True", "False", "True"}));
    EXPECT_EQ(Globals::convertAllStringToBool(flagTexts), flags);

    // The smallest value is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would not give an int literal.
    const std::vector<std::int32_t> numbers{3, 0, -2, 2147483647, -2147483647 - 1};
    const auto numberTexts = Globals::convertAllIntToString(numbers);
    EXPECT_EQ(numberTexts, (std::vector<std::string>{"3", "0", "-2", "2147483647", "-2147483648"}));
    EXPECT_EQ(Globals::convertAllStringToInt(numberTexts), numbers);
}

TEST(ArrayTextTest, ReadingIsStrict) {
    // Strict concerns the content only. Surrounding white space, letter case and a leading plus
    // sign are accepted.
    const std::vector<std::string> looseFlags{" true ", "FALSE", "tRuE"};
    EXPECT_EQ(Globals::convertAllStringToBool(looseFlags), (std::vector<bool>{true, false, true}));
    const std::vector<std::string> looseNumbers{" +7 ", "-0", "\t12\n"};
    EXPECT_EQ(Globals::convertAllStringToInt(looseNumbers), (std::vector<std::int32_t>{7, 0, 12}));

    // One bad element fails the whole array, as True next to yes shows. A number does not count as
    // a flag.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"True", "yes"}, {""}, {"1"}}) {
        EXPECT_THROW(Globals::convertAllStringToBool(bad), FormatException);
    }
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"1", "x"}, {""}, {"1.5"}, {"- 1"}, {"0x10"}}) {
        EXPECT_THROW(Globals::convertAllStringToInt(bad), FormatException) << bad.back();
    }
    // Well-formed numbers outside the 32-bit range raise a different error from malformed text, so
    // a caller can tell the two apart.
    for (const std::vector<std::string>& big : std::vector<std::vector<std::string>>{
             {"2147483648"}, {"-2147483649"}, {"99999999999999999999999"}}) {
        EXPECT_THROW(Globals::convertAllStringToInt(big), OverflowException) << big.back();
    }
}

TEST(TextKeyedFormTest, RoundTripsAndReadsPairs) {
    const OrderedDictionary<std::string, bool> rides{{"car", true}, {"bike", false}};
    EXPECT_EQ(Globals::convertStringBoolDictionaryToString(rides), "car,True,bike,False");
    EXPECT_EQ(Globals::convertStringToStringBoolDictionary("car,True,bike,False"), rides);

    const OrderedDictionary<std::string, std::string> texts{{"name", "Ann"}, {"city", "Rome"}};
    EXPECT_EQ(Globals::convertStringStringDictionaryToString(texts), "name,Ann,city,Rome");
    // Keys and values are taken in pairs, so the fifth piece has no partner and is dropped.
    EXPECT_EQ(Globals::convertStringToStringStringDictionary("name,Ann,city,Rome,lone"), texts);

    EXPECT_EQ(Globals::convertStringBoolDictionaryToString({}), "");
    EXPECT_TRUE(Globals::convertStringToStringBoolDictionary("").empty());
    EXPECT_TRUE(Globals::convertStringToStringStringDictionary("").empty());
    // A repeated key keeps its last value.
    EXPECT_EQ(Globals::convertStringToStringBoolDictionary("car,True,car,false"),
              (OrderedDictionary<std::string, bool>{{"car", false}}));
    // Unlike the readers with enum keys, this one does not skip a bad flag but throws.
    EXPECT_THROW(Globals::convertStringToStringBoolDictionary("car,yes"), FormatException);
}

TEST(NameKeyedFormTest, FlagsAndNumbersRoundTrip) {
    const OrderedDictionary<Runner, bool> seen{{Runner::ovela, true}, {Runner::tirsa, false}};
    EXPECT_EQ(Globals::convertEnumBoolDictionaryToString(seen), "ovela,True,tirsa,False");
    EXPECT_EQ(Globals::convertStringToEnumBoolDictionary<Runner>("ovela,True,tirsa,False"), seen);

    const OrderedDictionary<Runner, std::int32_t> themes{
        {Runner::ovela, 2}, {Runner::tirsa, 0}, {Runner::none, -3}};
    EXPECT_EQ(Globals::convertEnumIntDictionaryToString(themes), "ovela,2,tirsa,0,none,-3");
    EXPECT_EQ(Globals::convertStringToEnumIntDictionary<Runner>("ovela,2,tirsa,0,none,-3"), themes);

    EXPECT_EQ(Globals::convertEnumBoolDictionaryToString(OrderedDictionary<Runner, bool>{}), "");
    EXPECT_TRUE(Globals::convertStringToEnumIntDictionary<Runner>("").empty());
    // A key that is no member is written with an empty name, which no reader takes back.
    const OrderedDictionary<Runner, std::int32_t> stray{{static_cast<Runner>(40), 1}, {Runner::yuv, 5}};
    EXPECT_EQ(Globals::convertEnumIntDictionaryToString(stray), ",1,yuv,5");
}

// A key must match a member name exactly, including case and spaces, while a value may have spaces
// around it and any case. An entry that fails on either side is left out without an exception.
TEST(NameKeyedFormTest, ReadersSkipEntriesThatDoNotFit) {
    struct Case {
        const char* text;
        OrderedDictionary<Runner, bool> expected;
    };
    const Case flagCases[] = {
        {"ovela,True,tirsa", {{Runner::ovela, true}}},
        {"Ovela,True", {}},
        {"ovela,yes", {}},
        {" ovela,True", {}},
        {"3,True", {}},
        {"ovela, false ,yuv,TRUE", {{Runner::ovela, false}, {Runner::yuv, true}}},
        {"ovela,True,ovela,False", {{Runner::ovela, false}}},
    };
    for (const Case& c : flagCases) {
        EXPECT_EQ(Globals::convertStringToEnumBoolDictionary<Runner>(c.text), c.expected) << c.text;
    }
    // One value is no number and the other is one past the 32-bit maximum. Both entries are
    // skipped and the last one is still read.
    EXPECT_EQ(Globals::convertStringToEnumIntDictionary<Runner>("ovela,x,tirsa,2147483648,yuv,7"),
              (OrderedDictionary<Runner, std::int32_t>{{Runner::yuv, 7}}));
}

TEST(NumberListFormTest, RoundTripsIncludingEmptyLists) {
    using Lists = OrderedDictionary<Runner, std::vector<std::int32_t>>;
    const Lists unlocked{{Runner::ovela, {0, 1, 3}}, {Runner::tirsa, {0}}};
    EXPECT_EQ(Globals::convertEnumIntArrayDictionaryToString(unlocked), "ovela-0,1,3;tirsa-0");
    EXPECT_EQ(Globals::convertStringToEnumIntArrayDictionary<Runner>("ovela-0,1,3;tirsa-0"), unlocked);

    EXPECT_EQ(Globals::convertEnumIntArrayDictionaryToString(Lists{{Runner::ovela, {}}}), "ovela-");
    // The text after the dash is empty, and an empty number reads as 0. A list written as empty
    // therefore comes back with a single zero.
    EXPECT_EQ(Globals::convertStringToEnumIntArrayDictionary<Runner>("ovela-"),
              (Lists{{Runner::ovela, {0}}}));
    EXPECT_EQ(Globals::convertEnumIntArrayDictionaryToString(Lists{}), "");
    EXPECT_TRUE(Globals::convertStringToEnumIntArrayDictionary<Runner>("").empty());
}

TEST(NumberListFormTest, ReaderSkipsMalformedParts) {
    using Lists = OrderedDictionary<Runner, std::vector<std::int32_t>>;
    struct Case {
        const char* text;
        Lists expected;
    };
    // Pieces that are empty or no number become 0 and keep their place, so 1,,3 gives 1, 0, 3. A
    // second dash, an unknown name or a missing dash drops the whole entry, and empty entries
    // between semicolons are passed over.
    const Case cases[] = {
        {"ovela-1,,3", {{Runner::ovela, {1, 0, 3}}}},
        {"ovela-1,-2", {}},
        {"ovela-1,x;;tirsa-2", {{Runner::ovela, {1, 0}}, {Runner::tirsa, {2}}}},
        {"Ovela-1;stray-2;yuv", {}},
        {"ovela-1;ovela-2,3", {{Runner::ovela, {2, 3}}}},
        {";ovela-4;", {{Runner::ovela, {4}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::convertStringToEnumIntArrayDictionary<Runner>(c.text), c.expected) << c.text;
    }
}

// The dash separates the name from its numbers, so this form has no room for a minus sign. The
// writer leaves negative numbers out and logs an error for each, here for -2 and -1.
TEST(NumberListFormTest, NegativeValuesAreLeftOutWithAnError) {
    using Lists = OrderedDictionary<Runner, std::vector<std::int32_t>>;
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    const std::string text = Globals::convertEnumIntArrayDictionaryToString(
        Lists{{Runner::ovela, {1, -2, 3}}, {Runner::yuv, {-1}}});
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(text, "ovela-1,3;yuv-");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Everything else of the entry survives a round trip.
    EXPECT_EQ(Globals::convertStringToEnumIntArrayDictionary<Runner>(text),
              (Lists{{Runner::ovela, {1, 3}}, {Runner::yuv, {0}}}));
}

}  // namespace
}  // namespace Zarvo::Common
