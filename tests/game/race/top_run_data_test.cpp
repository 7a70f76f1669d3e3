/*
 * Checks the player record used for the top run: its generated identity, its JSON form, its
 * nickname limit and its country code. A new record draws its nickname digits from a random
 * source, so scripted numbers make the names predictable. Parse changes a record member by member,
 * keeping what is absent or of the wrong type, and applies the nickname and country rules to what
 * it loads. SetCountry and HandleCountryCodeReply accept a valid code and raise onCountryChange.
 * ToUserInfo writes the same data under shorter names.
 */
#include "game/race/top_run_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/util/clock.h"
#include "engine/util/json.h"
#include "engine/util/random.h"

namespace {

TEST(TopRunDataTest, NewIdentityDrawsItsNicknameNumbersFromTheGivenSource) {
    // The two draws are written one after the other behind "Player": 1234 and 56 give
    // "Player123456". The check on remaining() proves that no more and no fewer than two are
    // taken.
    engine::ScriptedRandom random{1234, 56};
    const TopRunData data(random);
    EXPECT_EQ(data.playerName, "Player123456");
    EXPECT_EQ(data.country, "NOTSET");
    EXPECT_EQ(data.weekstring, "201826");
    EXPECT_EQ(data.hasGoldMedal + data.hasSliverMedal + data.hasBronzeMedal, 0);
    EXPECT_TRUE(data.IsCountryLookupDue());
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(TopRunDataTest, DefaultIdentityLeavesTheSharedGeneratorAlone) {
    // Without a given source the digits depend on the clock, so a fixed time makes them
    // repeatable.
    auto clock = std::make_shared<engine::FakeClock>(*engine::DateTime::FromParts(2024, 3, 4, 5, 6, 7, 890));
    engine::Clock::SetSource(clock);
    engine::Random::InitState(42);
    // A separate generator with the same seed gives the value the shared one must return next. Had
    // the constructor drawn from the shared generator, its sequence would have moved on and the
    // values would differ.
    const float expected = engine::RandomGenerator(42).value();
    const TopRunData first;
    EXPECT_EQ(engine::Random::value(), expected);

    // Names look like "Player" + 4 digits + 2 digits, and the same clock gives the same name.
    ASSERT_EQ(first.playerName.size(), 12u);
    EXPECT_EQ(first.playerName.substr(0, 6), "Player");
    EXPECT_EQ(TopRunData().playerName, first.playerName);
    // The clock source is shared by the whole program, so the fake one must not stay installed.
    engine::Clock::ResetSource();
}

TEST(TopRunDataTest, JsonRoundTripKeepsEveryMemberInOrder) {
    engine::ScriptedRandom random{1000, 10};
    TopRunData data(random);
    // Mixes a two-byte letter, quotes that need escaping and a four-byte emoji. At nine code
    // points it stays under the limit of twelve, so loading does not cut it.
    data.playerName = "Zoë \"Z\" 😀";
    data.country = "DE";
    data.weekstring = "202412";
    data.hasGoldMedal = 3;
    data.hasSliverMedal = 2;
    data.hasBronzeMedal = 1;
    const std::string json = data.ToJson();
    // Position 1 is directly after the opening brace, so playerName is the first member.
    EXPECT_EQ(json.find("\"playerName\""), 1u);
    EXPECT_LT(json.find("\"country\""), json.find("\"weekstring\""));
    EXPECT_LT(json.find("\"hasSliverMedal\""), json.find("\"hasBronzeMedal\""));

    // The second record starts with other digits, so a matching name can come only from the parsed
    // text.
    engine::ScriptedRandom other{2000, 20};
    TopRunData back(other);
    ASSERT_TRUE(back.Parse(json));
    EXPECT_EQ(back.playerName, data.playerName);
    EXPECT_EQ(back.country, "DE");
    EXPECT_EQ(back.weekstring, "202412");
    EXPECT_EQ(back.hasGoldMedal, 3);
    EXPECT_EQ(back.hasSliverMedal, 2);
    EXPECT_EQ(back.hasBronzeMedal, 1);
    EXPECT_EQ(back.ToJson(), json);
}

TEST(TopRunDataTest, UserInfoUsesTheServiceNamesInOrder) {
    engine::ScriptedRandom random{1000, 10};
    TopRunData data(random);
    data.country = "FR";
    data.hasGoldMedal = 1;
    EXPECT_EQ(data.ToUserInfo(), R"({"c":"FR","w":"201826","g":1,"s":0,"b":0,"nick":"Player100010"})");
}

TEST(TopRunDataTest, InvalidUtf8NameStillWritesJsonThatReadsBack) {
    engine::ScriptedRandom random{1000, 10};
    TopRunData data(random);
    // The byte 0xFF cannot occur in valid UTF-8. Writing replaces it with U+FFFD, whose three
    // bytes are EF BF BD, instead of failing.
    data.playerName = "ab\xff";
    TopRunData back(random);
    ASSERT_TRUE(back.Parse(data.ToJson()));
    EXPECT_EQ(back.playerName, "ab\xEF\xBF\xBD");
}

class TopRunDataParseTest : public ::testing::Test {
  protected:
    // Must stay declared before data: members are initialised in this order, and the record draws
    // from the source while it is constructed.
    engine::ScriptedRandom random{1000, 10};
    TopRunData data{random};
};

TEST_F(TopRunDataParseTest, MissingMembersKeepTheirValues) {
    data.hasGoldMedal = 4;
    ASSERT_TRUE(data.Parse(R"({"country":"se"})"));
    EXPECT_EQ(data.playerName, "Player100010");
    EXPECT_EQ(data.country, "se");
    EXPECT_EQ(data.hasGoldMedal, 4);
}

TEST_F(TopRunDataParseTest, TextThatIsNoObjectFailsAndChangesNothing) {
    // The last text begins with a complete object, but the words after it make the whole text
    // invalid, so not even its playerName may be taken.
    for (const char* text : {"", "{", "[1,2]", "\"x\"", "null", R"({"playerName":"A"} trailing)"}) {
        const std::string before = data.ToJson();
        engine::LogCapture log;
        EXPECT_FALSE(data.Parse(text)) << text;
        EXPECT_EQ(data.ToJson(), before) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
    }
}

TEST_F(TopRunDataParseTest, MemberOfTheWrongTypeIsSkippedAndLogged) {
    struct Case {
        const char* json;
        const char* member;
    };
    // A fraction and a number of 2^32 count as the wrong type for an int, just as a string or null
    // does. Parse still succeeds, because only the one member is skipped.
    const Case cases[] = {
        {R"({"playerName":5,"hasGoldMedal":2})", "playerName"},
        {R"({"hasGoldMedal":"2"})", "hasGoldMedal"},
        {R"({"hasGoldMedal":1.5})", "hasGoldMedal"},
        {R"({"hasGoldMedal":4294967296})", "hasGoldMedal"},
        {R"({"country":null})", "country"},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom fresh{1000, 10};
        TopRunData record(fresh);
        engine::LogCapture log;
        EXPECT_TRUE(record.Parse(c.json)) << c.json;
        EXPECT_EQ(record.playerName, "Player100010") << c.json;
        EXPECT_EQ(record.country, "NOTSET") << c.json;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.member)) << c.json;
    }
}

TEST_F(TopRunDataParseTest, StoredCountryMustBeTwoLettersOrNotSet) {
    struct Case {
        const char* stored;
        const char* loaded;
    };
    // Letter case is kept for two-letter codes, but the marker must be written exactly "NOTSET";
    // "notset" is just a bad code. The text with \xC3\xA9 reads as two characters, yet the first
    // is not a plain ASCII letter. Whatever is refused becomes "NOTSET", which makes a lookup due
    // again.
    const Case cases[] = {{"DE", "DE"},        {"us", "us"},       {"NOTSET", "NOTSET"},
                          {"D", "NOTSET"},     {"DEU", "NOTSET"},  {"D1", "NOTSET"},
                          {"", "NOTSET"},      {"../x", "NOTSET"}, {"\xC3\xA9z", "NOTSET"},
                          {"notset", "NOTSET"}};
    for (const Case& c : cases) {
        engine::ScriptedRandom fresh{1000, 10};
        TopRunData record(fresh);
        engine::Json json = {{"country", c.stored}};
        ASSERT_TRUE(record.Parse(json.dump(-1, ' ', false, engine::Json::error_handler_t::replace)))
            << c.stored;
        EXPECT_EQ(record.country, c.loaded) << c.stored;
        EXPECT_EQ(record.IsCountryLookupDue(), std::string(c.loaded) == "NOTSET") << c.stored;
    }
}

TEST(TopRunDataNameTest, NicknameIsCutAtTwelveCodePointsNeverInsideASequence) {
    struct Case {
        const char* name;
        const char* kept;
    };
    // The limit counts code points, not bytes, so twelve emoji keep all their 48 bytes. In the
    // broken case, eleven letters are followed by E6 97, the start of an unfinished three-byte
    // sequence; each byte counts as one, so E6 is the twelfth and 97 is dropped.
    const Case cases[] = {
        {"Short", "Short"},
        {"ExactlyTwelv", "ExactlyTwelv"},
        {"ThirteenChars", "ThirteenChar"},
        {"ÄÖÜäöüßéèêëï!", "ÄÖÜäöüßéèêëï"},                             // two-byte letters
        {"日本語の名前はとても長いです", "日本語の名前はとても長い"},  // three-byte letters
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀"},                             // four-byte letters
        {"abcdefghijk\xC3\xA9z", "abcdefghijk\xC3\xA9"},               // the 12th is two bytes long
        {"abcdefghijk\xE6\x97", "abcdefghijk\xE6"},                    // a broken tail counts byte by byte
        {"", ""},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random{1000, 10};
        TopRunData data(random);
        // This form stores the cut version of its argument, while the one without arguments below
        // cuts the name already held. Both must agree.
        data.TrimPlayerName(c.name);
        EXPECT_EQ(data.playerName, c.kept) << c.name;

        data.playerName = c.name;
        data.TrimPlayerName();
        EXPECT_EQ(data.playerName, c.kept) << c.name;
    }
}

TEST(TopRunDataNameTest, LoadCutsALongStoredNickname) {
    engine::ScriptedRandom random{1000, 10};
    TopRunData data(random);
    // The stored name has 15 code points, so Parse drops the final XYZ.
    ASSERT_TRUE(data.Parse(R"({"playerName":"ÄÖÜäöüßéèêëïXYZ"})"));
    EXPECT_EQ(data.playerName, "ÄÖÜäöüßéèêëï");
}

class CountryTest : public ::testing::Test {
  protected:
    // The callback is installed after the record exists, so the list holds just the changes made
    // by the test.
    void SetUp() override {
        data.onCountryChange = [this](const std::string& code) { raised.push_back(code); };
    }
    engine::ScriptedRandom random{1000, 10};
    TopRunData data{random};
    std::vector<std::string> raised;
};

TEST_F(CountryTest, SetterRaisesOnlyOnAChangeAndRefusesBadCodes) {
    data.SetCountry("DE");
    data.SetCountry("DE");
    // The capture starts after the two valid calls, so the two warnings belong to "Germany" and
    // the empty code. Neither raises the callback nor changes the country, whereas "NOTSET" is
    // accepted and counts as a change.
    engine::LogCapture log;
    data.SetCountry("Germany");
    data.SetCountry("");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    data.SetCountry("NOTSET");
    EXPECT_EQ(data.Country(), "NOTSET");
    EXPECT_EQ(raised, (std::vector<std::string>{"DE", "NOTSET"}));
}

TEST_F(CountryTest, LookupReplySetsAValidCodeAndIgnoresTheRest) {
    struct Case {
        const char* reply;
        bool taken;
    };
    // All replies go to the same record, with the valid one last. The single entry in raised
    // therefore shows that none of the refused replies changed the country before it.
    const Case cases[] = {
        {"", false},
        {"not json", false},
        {"{}", false},
        {"[\"DE\"]", false},
        {R"({"ip":"1.2.3.4"})", false},
        {R"({"country_code":7})", false},
        {R"({"country_code":"DEU"})", false},
        {R"({"country_code":"../../etc"})", false},
        {R"({"country_code":""})", false},
        {R"({"ip":"1.2.3.4","country_code":"SE"})", true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(data.HandleCountryCodeReply(c.reply), c.taken) << c.reply;
        // The raw reply is logged at Info level whether or not it is taken, even when it is empty.
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info, std::string("RequestCountryCodeListener:") + c.reply))
            << c.reply;
    }
    EXPECT_EQ(data.Country(), "SE");
    EXPECT_EQ(raised, (std::vector<std::string>{"SE"}));
}

TEST_F(CountryTest, ReplyOverUserInfoDoesNotTouchTheRecord) {
    const std::string before = data.ToJson();
    // These are the short names that ToUserInfo writes. Receiving them must leave the record as it
    // was, even where the values differ.
    data.PopulateFromJson(engine::Json{{"c", "DE"}, {"nick", "Other"}, {"g", 9}});
    EXPECT_EQ(data.ToJson(), before);
}

}  // namespace
