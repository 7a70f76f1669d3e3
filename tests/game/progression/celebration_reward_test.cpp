/*
 * Checks the text form of queued rewards: one record as nine fields with a comma after each, and a
 * queue as records joined by semicolons. The fixture writes two rides and their order as resources
 * and loads them before each test body. Some tests then write a full record and read it back;
 * others feed hand-made texts and compare the fields, the returned flag and the warnings. A
 * LogCapture is created before the call whose messages it has to count.
 */
#include "game/progression/celebration_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/progression/moto_data.h"
#include "resource_folder_fixture.h"

namespace {

using engine::LogLevel;
using Runner = Characters::CharacterType;

// The ride order decides a fresh record's ride, so every test loads a known one.
class CelebrationRewardTest : public ProgressionTesting::ResourceFolderFixture {
  protected:
    void SetUp() override {
        ResourceFolderFixture::SetUp();
        // Each value goes through Quote, so a ride is a JSON text held in a string of the outer
        // object, not a nested object.
        WriteResource("Text/Motos",
                      "{\"Scooter\": " + Quote(R"({"name": "Scooter", "unlockType": 2})") +
                          ", \"Roadster\": " + Quote(R"({"name": "Roadster", "price": 10000})") + "}");
        // Roadster has to stay second: the tests below expect it as the ride of a reset record,
        // and swapping the two names would break them.
        WriteResource("Text/MotoOrder", R"(["Scooter", "Roadster"])");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unloaded ride table.
        ASSERT_TRUE(MotoDatas::Load());
    }

    // The values differ from the defaults the tests show, such as Scooter against a reset record's
    // Roadster, so a field that is not read back shows up in ExpectSame.
    static CelebrationReward FullRecord() {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = CelebrationRewardOrigin::ChestMini;
        reward.rewardType = CelebrationRewardType::powerup;
        reward.amount = 3;
        reward.characterType = Runner::kemmet;
        reward.characterThemeIndex = 2;
        reward.moto = "Scooter";
        reward.powerupType = PropType::scorebooster;
        // This id needs a full 64-bit integer. A 32-bit read would overflow, and a detour through
        // a double would round it to a multiple of 128.
        reward.Uid = 638'448'192'001'234'567;
        reward.score = 98765;
        return reward;
    }

    // EXPECT lets one run report each field that differs. A field added to the record needs a line
    // here and a value in FullRecord, or the round trip will not notice its loss.
    static void ExpectSame(const CelebrationReward& a, const CelebrationReward& b) {
        EXPECT_EQ(a.CelebrationRewardOrigin, b.CelebrationRewardOrigin);
        EXPECT_EQ(a.rewardType, b.rewardType);
        EXPECT_EQ(a.amount, b.amount);
        EXPECT_EQ(a.characterType, b.characterType);
        EXPECT_EQ(a.characterThemeIndex, b.characterThemeIndex);
        EXPECT_EQ(a.moto, b.moto);
        EXPECT_EQ(a.powerupType, b.powerupType);
        EXPECT_EQ(a.Uid, b.Uid);
        EXPECT_EQ(a.score, b.score);
    }
};

// The exact text is pinned because the reader knows a field by its position alone. The last comma
// leaves an empty tenth part, which must be accepted.
TEST_F(CelebrationRewardTest, WritesEveryFieldFollowedByACommaAndReadsItBack) {
    const CelebrationReward reward = FullRecord();
    const std::string text = reward.ToString();
    EXPECT_EQ(text, "ChestMini,powerup,3,kemmet,2,Scooter,scorebooster,638448192001234567,98765,");

    CelebrationReward read;
    engine::LogCapture log;
    EXPECT_TRUE(read.PopulateFromString(text));
    // Counts entries of any level, so even an informational message on a good text would fail
    // here.
    EXPECT_EQ(log.entries().size(), 0u);
    ExpectSame(read, reward);
}

TEST_F(CelebrationRewardTest, AFreshRecordHasTheSecondRideAndNoRideReadsBackEmpty) {
    CelebrationReward reward;
    reward.ResetToDefaultValues();
    EXPECT_EQ(reward.moto, "Roadster");
    EXPECT_EQ(reward.CelebrationRewardOrigin, CelebrationRewardOrigin::Notset);
    EXPECT_EQ(reward.characterType, Runner::ovela);

    CelebrationReward noRide = FullRecord();
    // An empty ride is written as nothing between two commas. It must come back empty and not turn
    // into the default Roadster, so "no ride" and "ride not read" stay distinct.
    noRide.moto.clear();
    EXPECT_EQ(noRide.ToString(), "ChestMini,powerup,3,kemmet,2,,scorebooster,638448192001234567,98765,");
    CelebrationReward read;
    EXPECT_TRUE(read.PopulateFromString(noRide.ToString()));
    EXPECT_EQ(read.moto, "");
}

// A text with fewer than eight parts is refused as a whole: the seven-part row starts with
// Chest,coins,250, yet the record keeps its defaults. A missing or empty ninth part is no fault
// and gives score 0.
TEST_F(CelebrationRewardTest, ReadsSevenEightAndNinePartTextsWithNamesOrNumbers) {
    struct Case {
        const char* text;
        bool whole;
        CelebrationRewardOrigin origin;
        CelebrationRewardType type;
        std::int32_t amount;
        std::int64_t uid;
        std::int32_t score;
    };
    using O = CelebrationRewardOrigin;
    using T = CelebrationRewardType;
    // The row with numbers and the row with names below it expect equal results: 6 reads as
    // ChestMini and 2 as powerup. The runner and power-up numbers only have to be accepted, since
    // the loop does not compare those fields.
    const Case cases[] = {
        // 9 parts
        {"NewHighScore,highscore,0,ovela,0,,_notset,77,4500", true, O::NewHighScore, T::highscore, 0, 77,
         4500},
        // 8 parts: written before the score existed
        {"Chest,coins,250,tirsa,0,Scooter,_notset,12", true, O::Chest, T::coins, 250, 12, 0},
        {"Chest,coins,250,tirsa,0,Scooter,_notset,12,", true, O::Chest, T::coins, 250, 12, 0},
        // numbers for the enumerations
        {"6,2,1,3,0,,11,13,", true, O::ChestMini, T::powerup, 1, 13, 0},
        {"ChestMini,powerup,1,yuv,0,,scorebooster,13,", true, O::ChestMini, T::powerup, 1, 13, 0},
        // 7 parts: defaults
        {"Chest,coins,250,tirsa,0,Scooter,_notset", false, O::Notset, T::_notset, 0, 0, 0},
        {"", false, O::Notset, T::_notset, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CelebrationReward reward;
        engine::LogCapture log;
        EXPECT_EQ(reward.PopulateFromString(c.text), c.whole) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.whole ? 0 : 1) << c.text;
        EXPECT_EQ(reward.CelebrationRewardOrigin, c.origin) << c.text;
        EXPECT_EQ(reward.rewardType, c.type) << c.text;
        EXPECT_EQ(reward.amount, c.amount) << c.text;
        EXPECT_EQ(reward.Uid, c.uid) << c.text;
        EXPECT_EQ(reward.score, c.score) << c.text;
        // The ride is compared for refused texts only, where the default must show. Accepted rows
        // may carry another ride or none.
        if (!c.whole) {
            EXPECT_EQ(reward.moto, "Roadster") << c.text;
        }
    }
}

// Parts are taken from left to right and reading stops at the first bad one. So a false result can
// still leave a partly filled record, unlike a text that is too short.
TEST_F(CelebrationRewardTest, ABadPartKeepsTheFieldsBeforeItAndTheDefaultsAfterIt) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The bad parts fail in different ways: no number at all, a number below the range, an unknown
    // name, and a twenty-digit id beyond the 64-bit maximum.
    const Case cases[] = {
        {"Chest,coins,lots,tirsa,1,Scooter,_notset,12,", "bad amount"},
        {"Chest,coins,5,tirsa,-1,Scooter,_notset,12,", "bad outfit index"},
        {"Chest,coins,5,tirsa,1,Scooter,rocket,12,", "bad power-up"},
        {"Chest,coins,5,tirsa,1,Scooter,_notset,99999999999999999999,", "bad unique id"},
        {"Chest,coins,5,tirsa,1,Scooter,_notset,12,high", "bad score"},
    };
    for (const Case& c : cases) {
        CelebrationReward reward;
        engine::LogCapture log;
        EXPECT_FALSE(reward.PopulateFromString(c.text)) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << c.text;
        EXPECT_EQ(reward.CelebrationRewardOrigin, CelebrationRewardOrigin::Chest) << c.text;
        EXPECT_EQ(reward.rewardType, CelebrationRewardType::coins) << c.text;
        EXPECT_EQ(reward.score, 0) << c.text;
    }
    CelebrationReward reward;
    // The fourth part is refused here. Amount 5 before it stays, while the ride and the id after
    // it keep Roadster and 0, although the text says Scooter and 12.
    EXPECT_FALSE(reward.PopulateFromString("Chest,coins,5,rosko,1,Scooter,_notset,12,"));
    EXPECT_EQ(reward.amount, 5);
    EXPECT_EQ(reward.characterType, Runner::ovela);
    EXPECT_EQ(reward.moto, "Roadster");
    EXPECT_EQ(reward.Uid, 0);
}

TEST_F(CelebrationRewardTest, AQueueJoinsRecordsWithSemicolonsAndDropsOnlyABadRecord) {
    EXPECT_EQ(CelebrationReward::QueueToString({}), "");
    CelebrationReward second = FullRecord();
    second.Uid = 2;
    second.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
    const std::string text = CelebrationReward::QueueToString({FullRecord(), second});
    // The separator stands between records only, so the joined text does not end with a semicolon.
    EXPECT_EQ(text, FullRecord().ToString() + ";" + second.ToString());

    const auto both = CelebrationReward::QueueFromString(text);
    ASSERT_EQ(both.size(), 2u);
    ExpectSame(both[0], FullRecord());
    ExpectSame(both[1], second);

    engine::LogCapture log;
    // The leading, doubled and trailing semicolons make empty pieces, which are passed over
    // without a warning. The single warning belongs to "Chest,coins", which has too few parts.
    const auto kept = CelebrationReward::QueueFromString(";" + FullRecord().ToString() + ";Chest,coins;;" +
                                                         second.ToString() + ";");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    ASSERT_EQ(kept.size(), 2u);
    // The two ids show that the order is kept and that the record behind the bad one is still
    // read.
    EXPECT_EQ(kept[0].Uid, FullRecord().Uid);
    EXPECT_EQ(kept[1].Uid, 2);
    EXPECT_TRUE(CelebrationReward::QueueFromString("").empty());
}

}  // namespace
