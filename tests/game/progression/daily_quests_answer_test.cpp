/*
 * Checks how the server's daily-word answer is read and how the key for the request is made. An
 * answer is a semicolon-separated text whose fourth field is a SHA-1 checksum over the other
 * fields, the key and a salt. AnswerFor builds answers with a matching checksum, the tests damage
 * or vary them, and Read must return the right fault and hand out a word only when there is none.
 * Key generation is driven by scripted random values, then by a seeded generator.
 */
#include "game/progression/daily_quests_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "daily_test_support.h"
#include "engine/util/random.h"
#include "game/progression/daily_word.h"

namespace {

using DailyTesting::AnswerFor;
using DailyTesting::kSalt;
using Fault = DailyQuestsAnswer::Fault;

// Has the shape GenerateKey produces: four letters, a number, two letters. Answers must be built
// and read with the same key, or the checksum does not match.
constexpr std::string_view kKey = "ABCD123EF";

std::string Upper(std::string text) {
    // The character goes in as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The checksum field of an answer with one hex digit changed.
std::string WithOneDigitChanged(const std::string& answer) {
    std::string changed = answer;
    // The nested finds reach the third semicolon; one further is the first checksum digit, and 17
    // more lands well inside the 40 digits.
    const std::size_t digit = changed.find(';', changed.find(';', changed.find(';') + 1) + 1) + 1 + 17;
    // A 0 becomes 1 and anything else becomes 0, so the digit is sure to change and is still a hex
    // digit.
    changed[digit] = changed[digit] == '0' ? '1' : '0';
    return changed;
}

// The digest order pinned against an independent SHA-1 of
// "7" "RUNNER" "2024" key salt "3" "1" "12" "0" "0" "3600".
TEST(DailyQuestsAnswer, DigestsTheFieldsTheKeyAndTheSaltInTheServersOrder) {
    // The empty entry at index 3 is the checksum's own place; in the digest the key and the salt
    // stand there instead.
    const std::vector<std::string> fields = {"7", "RUNNER", "2024", "", "3", "1", "12", "0", "0", "3600"};
    EXPECT_EQ(DailyQuestsAnswer::ExpectedChecksum(fields, kKey, kSalt),
              "08ebc3b88235605920e2017211a6d11b8f956d07");
}

TEST(DailyQuestsAnswer, AcceptsOnlyWellFormedAnswersForTheSentKey) {
    const std::string good = AnswerFor(kKey, "RUNNER", "3600");
    // The checksum's 40 digits start at offset 14 here. The offset moves with the length of the
    // word, so these cuts suit only a six-letter word such as RUNNER.
    const std::string goodUpper = good.substr(0, 14) + Upper(good.substr(14, 40)) + good.substr(54);
    struct Case {
        const char* name;
        std::string text;
        Fault fault;
    };
    // The expiry and word-length rows carry a matching checksum, so they reach the check they are
    // meant for. The limits are tested on both sides: 31 and 32 letters, and 604800 seconds (7 *
    // 24 * 3600) against 604801.
    const Case cases[] = {
        {"good", good, Fault::None},
        {"checksum in upper case", goodUpper, Fault::None},
        {"fields past index 9 ignored", good + ";extra;fields", Fault::None},
        {"one checksum digit off", WithOneDigitChanged(good), Fault::BadChecksum},
        {"another key", AnswerFor("ZZZZ1ZZ", "RUNNER", "3600"), Fault::BadChecksum},
        {"another salt", AnswerFor(kKey, "RUNNER", "3600", "Another0Salt0Of0Fortytwo0Letters0And0Digit"),
         Fault::BadChecksum},
        {"nine fields", good.substr(0, good.rfind(';')), Fault::TooFewFields},
        {"empty", "", Fault::TooFewFields},
        {"31 letters", AnswerFor(kKey, std::string(31, 'W'), "3600"), Fault::None},
        {"32 letters", AnswerFor(kKey, std::string(32, 'W'), "3600"), Fault::WordTooLong},
        {"expiry not a number", AnswerFor(kKey, "RUNNER", "soon"), Fault::BadExpiry},
        {"expiry with a sign", AnswerFor(kKey, "RUNNER", "+3600"), Fault::BadExpiry},
        {"expiry with a fraction", AnswerFor(kKey, "RUNNER", "3600.5"), Fault::BadExpiry},
        {"expiry past the int range", AnswerFor(kKey, "RUNNER", "99999999999"), Fault::BadExpiry},
        {"expiry negative", AnswerFor(kKey, "RUNNER", "-5"), Fault::BadExpiry},
        {"expiry zero", AnswerFor(kKey, "RUNNER", "0"), Fault::BadExpiry},
        {"expiry of a week", AnswerFor(kKey, "RUNNER", "604800"), Fault::None},
        {"expiry past a week", AnswerFor(kKey, "RUNNER", "604801"), Fault::BadExpiry},
    };
    for (const Case& c : cases) {
        DailyQuestsAnswer::Word word;
        EXPECT_EQ(DailyQuestsAnswer::Read(c.text, kKey, kSalt, word), c.fault) << c.name;
        if (c.fault == Fault::None) {
            EXPECT_FALSE(word.word.empty()) << c.name;
        } else {
            // A fault leaves the word empty even when it was readable, as in the expiry rows with
            // RUNNER, so a caller cannot pick up a half-checked answer.
            EXPECT_EQ(word.word, "") << c.name;
        }
    }
    DailyQuestsAnswer::Word word;
    ASSERT_EQ(DailyQuestsAnswer::Read(good, kKey, kSalt, word), Fault::None);
    EXPECT_EQ(word.word, "RUNNER");
    EXPECT_EQ(word.expireSeconds, 3600);
}

TEST(DailyWordKey, IsFourLettersANumberBelow999AndTwoLetters) {
    // Letters take floor(r * 26); r = 1 (which the source may give) still stays on Z.
    engine::ScriptedRandom random{0.0, 0.5, 0.999, 1.0, 0, 0.04, 0.96};
    // Worked through: 0 gives A, 0.5 * 26 = 13 gives N, 0.999 and 1.0 give Z, then the number 0,
    // 1.04 gives B and 24.96 gives Y.
    EXPECT_EQ(DailyWord::GenerateKey(random), "ANZZ0BY");
    // No misses means the seven scripted values were enough, so a key takes no more than seven
    // draws.
    EXPECT_EQ(random.misses(), 0u);

    engine::ScriptedRandom highest{0.1, 0.2, 0.3, 0.4, 998, 0.5, 0.6};
    EXPECT_EQ(DailyWord::GenerateKey(highest), "CFHK998NP");

    // The number's upper end is excluded.
    engine::ScriptedRandom clamped{0, 0, 0, 0, 5000, 0, 0};
    // The source returns 5000, and the key still shows 998, the largest number allowed.
    EXPECT_EQ(DailyWord::GenerateKey(clamped), "AAAA998AA");

    engine::RandomGenerator generator(20240301);
    for (int i = 0; i < 200; ++i) {
        const std::string key = DailyWord::GenerateKey(generator);
        // Four letters, one to three digits and two letters make 7 to 9 characters.
        ASSERT_GE(key.size(), 7u);
        ASSERT_LE(key.size(), 9u);
        // What remains after the six letters is the number, so its length is the key's size minus
        // 6.
        const std::string digits = key.substr(4, key.size() - 6);
        for (char c : key.substr(0, 4) + key.substr(key.size() - 2)) ASSERT_TRUE(c >= 'A' && c <= 'Z') << key;
        for (char c : digits) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << key;
        // The number is written without padding: a lone 0 is fine, but 07 would not be.
        ASSERT_TRUE(digits == "0" || digits[0] != '0') << key;
    }
}

}  // namespace
