/*
 * Checks SingleRaceHandleData::Parse, which reads a JSON object into an existing record rather
 * than building a new one. Its result tells only whether the text was an object: bad members
 * inside an object are skipped with a warning and still give true. The tests therefore fill a
 * record first and look at what survives the call, and at the warnings captured in log.
 */
#include "game/race/single_race_handle_data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using PClient::SingleRaceHandleData;
using Type = SingleRaceHandleData::Type;

class RaceRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
    // Shared by all rounds of a loop, so the loops clear it before each Parse; otherwise a warning
    // from an earlier text would satisfy the check.
    engine::LogCapture log;
};

TEST_F(RaceRecordTest, NewRecordIsEmpty) {
    SingleRaceHandleData record;
    EXPECT_EQ(record.time, 0);
    EXPECT_TRUE(record.nodes.empty());
}

TEST_F(RaceRecordTest, ParseOverwritesOnlyTheMembersPresent) {
    SingleRaceHandleData record;
    ASSERT_TRUE(record.Parse(
        R"({"character":2,"nodes":[{"time":0.5,"type":0},{"time":1.25,"type":10}],"playerName":"P","time":12345})"));
    EXPECT_EQ(record.time, 12345);
    ASSERT_EQ(record.nodes.size(), 2u);
    EXPECT_EQ(record.nodes[0], (SingleRaceHandleData::Node{0.5f, Type::SwipeUp}));
    EXPECT_EQ(record.nodes[1], (SingleRaceHandleData::Node{1.25f, Type::OnHalo}));

    // Absent members keep the values read before.
    ASSERT_TRUE(record.Parse(R"({"playerName":"Q"})"));
    EXPECT_EQ(record.time, 12345);
    EXPECT_EQ(record.nodes.size(), 2u);
    ASSERT_TRUE(record.Parse(R"({"time":7})"));
    EXPECT_EQ(record.time, 7);
    EXPECT_EQ(record.nodes.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RaceRecordTest, TextThatIsNoObjectLeavesTheRecordAlone) {
    for (const char* text : {"", "not json", "[1,2]", "42", "{\"time\":", "null"}) {
        SingleRaceHandleData record;
        record.time = 99;
        // The time and the node are set beforehand so that a Parse that resets the record before
        // failing would be caught.
        record.nodes.push_back({1.0f, Type::SwipeLeft});
        log.Clear();
        EXPECT_FALSE(record.Parse(text)) << text;
        EXPECT_EQ(record.time, 99) << text;
        EXPECT_EQ(record.nodes.size(), 1u) << text;
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1) << text;
    }
}

TEST_F(RaceRecordTest, BadMembersAreSkippedAndBadNodesLeftOut) {
    struct Case {
        const char* json;
        std::int32_t time;
        std::size_t nodes;
    };
    // A member of the wrong kind keeps the old value: time stays 5 for a string, a fraction and
    // 4294967296, which is 2^32 and does not fit an int32. An object in place of the node list
    // keeps the old node. A real array replaces the list even if no entry is usable: in the last
    // case one entry lacks its time, one has type -1, one has a text as time and one is a plain
    // number, which leaves 0 nodes.
    const Case cases[] = {
        {R"({"time":"12"})", 5, 1},
        {R"({"time":1.5})", 5, 1},
        {R"({"time":4294967296})", 5, 1},
        {R"({"nodes":{}})", 5, 1},
        {R"({"nodes":[{"time":1,"type":11},{"time":2,"type":3}]})", 5, 1},
        {R"({"nodes":[{"type":3},{"time":2,"type":-1},{"time":"x","type":1},7]})", 5, 0},
    };
    for (const Case& c : cases) {
        SingleRaceHandleData record;
        record.time = 5;
        record.nodes.push_back({0.0f, Type::SwipeDown});
        log.Clear();
        EXPECT_TRUE(record.Parse(c.json)) << c.json;
        EXPECT_EQ(record.time, c.time) << c.json;
        EXPECT_EQ(record.nodes.size(), c.nodes) << c.json;
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1) << c.json;
    }
}

}  // namespace
