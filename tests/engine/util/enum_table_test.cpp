/*
 * Checks enumerations that are generated, along with their name tables, from one macro list of
 * names and values. The lists at the top cover a plain enumeration, one with spelled texts, gaps
 * and an alias, one nested in a class, and one large enough for hashed lookups. The tests then go
 * from value to name and back, with and without case, by number, and for values that are not
 * members.
 */
#include "engine/util/enum_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo_test {

// A list takes the name of a macro and applies it to each name and value, so the same list can
// produce both the enumeration and its table, and the two cannot drift apart.
#define ZARVO_SWIPEDIR(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(None, 4)
ENGINE_ENUM(SwipeDir, ZARVO_SWIPEDIR);

// Names that are not plain identifiers, gaps in the values, and an alias of an earlier value.
#define ZARVO_ODDKEY(X) X(NULL_, 0, "NULL") X(_notset, 1) X(none, 2) X(default_, 10, "default") X(Zero, 0)
// The optional third argument is the text of a member whose C++ name has to differ: NULL is a
// macro and default a keyword, so neither can be an enumerator.
ENGINE_ENUM(OddKey, ZARVO_ODDKEY);

class Outer {
  public:
// Macros ignore class scope, so the list can be used again after the class to build the table.
#define ZARVO_OUTER_KIND(X) X(hhelmet, 0) X(EarnCoin, 7)
    ENGINE_ENUM_DECLARE(Kind, ZARVO_OUTER_KIND);
};
// A nested enumeration takes two steps: the enumeration is declared inside the class, and its
// table follows at namespace scope, where the qualified name Outer::Kind can be used.
ENGINE_ENUM_TABLE(Outer::Kind, ZARVO_OUTER_KIND);

// 1100 generated members for the hashed lookups.
#define ZARVO_BIG_10(X, a, b)                                                       \
    X(K##a##b##0, a * 100 + b * 10 + 0)                                             \
    X(K##a##b##1, a * 100 + b * 10 + 1)                                             \
    X(K##a##b##2, a * 100 + b * 10 + 2) X(K##a##b##3, a * 100 + b * 10 + 3)         \
        X(K##a##b##4, a * 100 + b * 10 + 4) X(K##a##b##5, a * 100 + b * 10 + 5)     \
            X(K##a##b##6, a * 100 + b * 10 + 6) X(K##a##b##7, a * 100 + b * 10 + 7) \
                X(K##a##b##8, a * 100 + b * 10 + 8) X(K##a##b##9, a * 100 + b * 10 + 9)
// Each level supplies one part of the name and of the value. With a = 10, b = 9 and last digit 9
// the name is pasted as K1099 and the value is 1000 + 90 + 9 = 1099, so name and number always
// agree.
#define ZARVO_BIG_100(X, a)                                                                 \
    ZARVO_BIG_10(X, a, 0)                                                                   \
    ZARVO_BIG_10(X, a, 1)                                                                   \
    ZARVO_BIG_10(X, a, 2) ZARVO_BIG_10(X, a, 3) ZARVO_BIG_10(X, a, 4) ZARVO_BIG_10(X, a, 5) \
        ZARVO_BIG_10(X, a, 6) ZARVO_BIG_10(X, a, 7) ZARVO_BIG_10(X, a, 8) ZARVO_BIG_10(X, a, 9)
// The leading part runs from 1 to 11, so the values go from 100 to 1199 without a gap.
#define ZARVO_BIG(X)                                                                                    \
    ZARVO_BIG_100(X, 1)                                                                                 \
    ZARVO_BIG_100(X, 2)                                                                                 \
    ZARVO_BIG_100(X, 3) ZARVO_BIG_100(X, 4) ZARVO_BIG_100(X, 5) ZARVO_BIG_100(X, 6) ZARVO_BIG_100(X, 7) \
        ZARVO_BIG_100(X, 8) ZARVO_BIG_100(X, 9) ZARVO_BIG_100(X, 10) ZARVO_BIG_100(X, 11)
ENGINE_ENUM(Big, ZARVO_BIG);

}  // namespace zarvo_test

namespace {

using zarvo_test::Big;
using zarvo_test::OddKey;
using zarvo_test::Outer;
using zarvo_test::SwipeDir;

TEST(EnumTableTest, DeclaresTheEnumerationWithTheListedValues) {
    static_assert(std::is_same_v<std::underlying_type_t<SwipeDir>, int>);
    EXPECT_EQ(static_cast<int>(SwipeDir::Up), 0);
    EXPECT_EQ(static_cast<int>(SwipeDir::None), 4);
    EXPECT_EQ(static_cast<int>(OddKey::default_), 10);
    EXPECT_EQ(static_cast<int>(Outer::Kind::EarnCoin), 7);
}

TEST(EnumTableTest, NamesAndValuesRoundTrip) {
    for (SwipeDir dir : engine::EnumValues<SwipeDir>()) {
        EXPECT_EQ(engine::EnumParse<SwipeDir>(engine::EnumName(dir)), dir);
    }
    EXPECT_EQ(engine::EnumName(SwipeDir::Right), "Right");
    EXPECT_EQ(engine::EnumName(Outer::Kind::hhelmet), "hhelmet");
    // Values come back in the order of the list.
    EXPECT_EQ(engine::EnumValues<SwipeDir>(),
              (std::vector<SwipeDir>{SwipeDir::Up, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right,
                                     SwipeDir::None}));
    EXPECT_EQ(engine::EnumCount<SwipeDir>(), 5u);
    EXPECT_EQ(engine::EnumCount<Outer::Kind>(), 2u);
}

TEST(EnumTableTest, ParseMatchesExactlyUnlessAskedToIgnoreCase) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<SwipeDir> expected;
    };
    // A number is not a name here, so "2" is refused even though Left has that value. Ignoring
    // case does not loosen anything else: a shortened name, an empty text and a leading space
    // still fail.
    const Case cases[] = {
        {"Left", false, SwipeDir::Left}, {"left", false, std::nullopt}, {"left", true, SwipeDir::Left},
        {"LEFT", true, SwipeDir::Left},  {"Lef", true, std::nullopt},   {"", true, std::nullopt},
        {"2", false, std::nullopt},      {" Left", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::EnumParse<SwipeDir>(c.text, c.ignoreCase), c.expected);
    }
}

TEST(EnumTableTest, NameOrNumberTakesOnlyMembers) {
    struct Case {
        const char* text;
        std::optional<SwipeDir> expected;
    };
    // One sign is accepted, two are not, and the whole text has to be the number. A number that is
    // no member, such as 9, gives nothing, and so does one too long for 64 bits.
    const Case cases[] = {
        {"3", SwipeDir::Right}, {"+3", SwipeDir::Right}, {"Down", SwipeDir::Down},
        {"9", std::nullopt},    {"-1", std::nullopt},    {"3x", std::nullopt},
        {"", std::nullopt},     {"++3", std::nullopt},   {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::EnumParseNameOrNumber<SwipeDir>(c.text), c.expected);
    }
    EXPECT_EQ(engine::EnumParseNameOrNumber<SwipeDir>("down", true), SwipeDir::Down);
}

TEST(EnumTableTest, SpelledTextsAndAliases) {
    EXPECT_EQ(engine::EnumName(OddKey::NULL_), "NULL");
    EXPECT_EQ(engine::EnumParse<OddKey>("NULL"), OddKey::NULL_);
    // The spelled text replaces the identifier, so the C++ name itself no longer parses.
    EXPECT_EQ(engine::EnumParse<OddKey>("NULL_"), std::nullopt);
    EXPECT_EQ(engine::EnumParse<OddKey>("default"), OddKey::default_);
    EXPECT_EQ(engine::EnumParse<OddKey>("_notset"), OddKey::_notset);
    EXPECT_EQ(engine::EnumParse<OddKey>("none"), OddKey::none);
    // An alias parses to its value, but the value keeps its first name.
    EXPECT_EQ(engine::EnumParse<OddKey>("Zero"), OddKey::NULL_);
    EXPECT_EQ(engine::EnumName(OddKey::Zero), "NULL");
    // The alias counts as an entry: five entries stand for four different values.
    EXPECT_EQ(engine::EnumCount<OddKey>(), 5u);
}

TEST(EnumTableTest, MembershipOfRawValues) {
    EXPECT_TRUE(engine::IsEnumMember<OddKey>(10));
    // 3 lies in the gap between 2 and 10, so membership is not a matter of lying between the
    // lowest and highest value. The same value gives an empty name below.
    EXPECT_FALSE(engine::IsEnumMember<OddKey>(3));
    EXPECT_EQ(engine::EnumName(static_cast<OddKey>(3)), "");
    EXPECT_TRUE(engine::IsEnumMember<Outer::Kind>(7));
    EXPECT_FALSE(engine::IsEnumMember<Outer::Kind>(1));
}

TEST(EnumTableTest, LargeEnumerationLooksUpEveryMember) {
    // Stops here if the generated list has the wrong size, as the checks below would then say
    // little.
    ASSERT_EQ(engine::EnumCount<Big>(), 1100u);
    EXPECT_EQ(engine::EnumName(Big::K1000), "K1000");
    EXPECT_EQ(static_cast<int>(Big::K100), 100);
    EXPECT_EQ(static_cast<int>(Big::K1099), 1099);
    EXPECT_EQ(static_cast<int>(Big::K1199), 1199);
    for (Big value : engine::EnumValues<Big>()) {
        const std::string name(engine::EnumName(value));
        // An ASSERT ends the test at the first mismatch; an EXPECT could report the same fault for
        // each of the 1100 members.
        ASSERT_EQ(engine::EnumParse<Big>(name), value) << name;
        std::string lower = name;
        // The K is the only letter in these names, so changing it is enough to make a lookup
        // depend on ignoring case.
        lower[0] = 'k';
        ASSERT_EQ(engine::EnumParse<Big>(lower, true), value) << name;
        ASSERT_EQ(engine::EnumParseNameOrNumber<Big>(std::to_string(static_cast<int>(value))), value);
    }
    // 99 and 1200 are the nearest values outside the range on each side.
    EXPECT_FALSE(engine::IsEnumMember<Big>(99));
    EXPECT_FALSE(engine::IsEnumMember<Big>(1200));
}

}  // namespace
