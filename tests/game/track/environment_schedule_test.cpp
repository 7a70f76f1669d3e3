// The environment schedule: zones along the ground distance, decisions of the holds, and the end and start
// chunks laid where the environment changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/run/game.h"
#include "game/track/randomizer_hold.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

using ::testing::ElementsAre;

// The schedule is reached through static calls and shared by its users, so each test restarts it,
// by StartAt or by the track's Restart, before relying on its state.
class EnvironmentScheduleTest : public TrackFixture {
  protected:
    // Restarts the schedule with the given start (the draw of Initialize).
    void StartAt(int startIndex) {
        // The draw must be queued first, because Initialize takes it at once as the start index.
        random().Push(startIndex);
        EnvironmentSet::Initialize();
    }
    // A hold object at world z.
    engine::GameObject& HoldAt(float z) {
        engine::GameObject* hold = world().CreateGameObject("Hold");
        hold->transform()->SetPosition({0, 0, z});
        return *hold;
    }
};

TEST_F(EnvironmentScheduleTest, ZonesWalkTheTableFromTheRunsStartPosition) {
    struct Case {
        int startIndex;
        std::vector<int> zones;  // the environment index every 5000 units from 0
    };
    for (const Case& c : {Case{0, {0, 1, 2, 3, 0, 4}}, Case{13, {1, 0, 2, 1, 4}}, Case{19, {1, 3, 0, 1}}}) {
        StartAt(c.startIndex);
        // The extra unit puts each probe just inside its zone: zone 2 is asked at 10001, clear of
        // the border at 10000.
        for (std::size_t zone = 0; zone < c.zones.size(); ++zone)
            EXPECT_EQ(EnvironmentSet::ZoneIndex(5000.0f * static_cast<float>(zone) + 1.0f), c.zones[zone])
                << "start " << c.startIndex << ", zone " << zone;
    }
}

TEST_F(EnvironmentScheduleTest, JetpackDistanceMovesTheZoneBorders) {
    StartAt(0);
    struct Case {
        float offset;
        float z;
        int index;
    };
    // The offset is taken off the distance before the zone is found: 5400 - 400 = 5000 is the
    // second zone, 5399.9 - 400 still the first. A border belongs to the zone that begins there.
    for (const Case& c : {Case{0, 4999.9f, 0}, Case{0, 5000, 1}, Case{400, 5399.9f, 0}, Case{400, 5400, 1}}) {
        EnvironmentSet::Active().offset = c.offset;
        EXPECT_EQ(EnvironmentSet::ZoneIndex(c.z), c.index) << "offset " << c.offset << ", z " << c.z;
    }
}

TEST_F(EnvironmentScheduleTest, InitializeStartsEveryRunBeforeItsFirstDecision) {
    StartAt(2);
    const EnvironmentSet& s = EnvironmentSet::Active();
    EXPECT_EQ(s.startIndex, 2);
    // Here -1 stands for no decision yet. The next environment, by contrast, is already known from
    // the start position.
    EXPECT_EQ(s.curIndex, -1);
    EXPECT_EQ(s.preIndex, -1);
    EXPECT_EQ(s.nextIndex, 0) << "table position 4";
    EXPECT_FALSE(s.willTrain);
    EXPECT_FLOAT_EQ(s.offset, 0.0f);
}

TEST_F(EnvironmentScheduleTest, TheFirstDecisionTakesTheZoneWithoutLayingAnyChange) {
    Track& track = MakeTrack();
    TrackPiece& end = MakeChunk("End0", {.zSize = 100, .noRandom = true});
    // A pair holds the environment, its start chunk and its end chunk. Both environments get an
    // end chunk, so an empty list of laid chunks shows that no change was made, not that there was
    // nothing to lay.
    track.pairs = {{0, nullptr, &end}, {1, nullptr, &end}};
    StartAt(0);
    TrackPiece& piece = MakeChunk("Chunk", {});
    // The hold stands in the second zone, so the answer is 1 although the run starts in
    // environment 0. With no earlier decision there is nothing to change from, and the chunk
    // simply records the 1.
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(&HoldAt(5001), &piece), 1);
    EXPECT_EQ(EnvironmentSet::Active().curIndex, 1);
    EXPECT_TRUE(LaidNames().empty());
    EXPECT_EQ(piece.RandomizeHoldExcuseNumber(), 1);
}

TEST_F(EnvironmentScheduleTest, AHoldInAJetpackChunkChangesNothing) {
    StartAt(0);
    TrackPiece& jetpack = MakeJetpackChunk("Jetpack", 400);
    TrackPiece& piece = MakeChunk("Chunk", {});
    // An ordinary decision comes first, so there is a previous chunk that the jetpack's hold could
    // wrongly replace.
    EnvironmentSet::PerformRandomizer(&HoldAt(10), &piece);
    // At 5001 an ordinary chunk would meet environment 1. The jetpack chunk gets the old 0, and
    // neither the next environment nor the previous chunk moves.
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(&HoldAt(5001), &jetpack), 0);
    EXPECT_EQ(EnvironmentSet::Active().nextIndex, 0);
    EXPECT_EQ(EnvironmentSet::Active().prePiece.get(), &piece);
    EXPECT_EQ(jetpack.RandomizeHoldExcuseNumber(), 0);
}

TEST_F(EnvironmentScheduleTest, AChangeFromTrainsLaysTheOldEndAndTheNewStartBetweenTwoChunks) {
    Track& track = MakeTrack();
    track.aheadDistance = 10000;
    TrackPiece& trainEnd = MakeChunk("TrainEnd0", {.zSize = 100, .noRandom = true});
    TrackPiece& start = MakeChunk("Start0", {.zSize = 100, .noRandom = true});
    TrackPiece& unused = MakeChunk("Unused", {.zSize = 100, .noRandom = true});
    // The unused chunk fills the two slots that must not be read: leaving trains takes the end
    // from trainpairs, and entering the plain zone takes the start from pairs. A mix-up would put
    // its name in the laid list.
    track.pairs = {{0, &start, &unused}};
    track.trainpairs = {{0, &unused, &trainEnd}};
    // Builds a hold with two children to choose from and ties it to its chunk, so that laying the
    // chunk makes a decision for it.
    auto withHold = [this](engine::GameObject& root) {
        engine::GameObject& hold = Child(root, "Hold");
        auto* randomizer = hold.AddComponent<RandomizerHold>();
        randomizer->children = {&Child(hold, "Zero"), &Child(hold, "One")};
        randomizer->tp.Reset(root.GetComponent<TrackPiece>());
    };
    MakeChunk("Ground", {.zSize = 2500}, withHold);
    MakeChunk("Ground2", {.zSize = 2500}, withHold);
    MakeChunk("Train", {.zSize = 2500, .isTrain = true}, withHold);
    MakeChunk("Train2", {.zSize = 2500, .isTrain = true}, withHold);
    random().Push(0);
    track.Restart();
    // Environment 0 with trains in the first zone, without in the second.
    EnvironmentSet::Active().randomIndices[0] = 4;
    EnvironmentSet::Active().randomIndices[1] = 0;

    random().Push(0);  // Ground2 (registered last, so listed first)
    track.LayTrackPieces(0.0f);

    // The four long chunks are 2500 each. Train, laid at 5000, is the first in the second zone: it
    // keeps the old environment and starts the change. The end chunk follows at 7500, the start
    // chunk at 7600, and Ground at 7700 is the first in the new environment.
    EXPECT_THAT(LaidNames(), ElementsAre("Ground2", "Train2", "Train", "TrainEnd0", "Start0", "Ground"));
    EXPECT_FLOAT_EQ(trainEnd.StartZ(), 7500.0f);
    const EnvironmentSet& s = EnvironmentSet::Active();
    EXPECT_EQ(s.curIndex, 0);
    EXPECT_EQ(s.preIndex, 4);
    EXPECT_FALSE(s.willTrain);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(EnvironmentScheduleTest, AMissingStartChunkLaysOnlyTheEndAndTheChangeGoesOn) {
    Track& track = MakeTrack();
    TrackPiece& end = MakeChunk("End0", {.zSize = 100, .noRandom = true});
    track.pairs = {{0, nullptr, &end}};
    StartAt(0);
    TrackPiece& first = MakeChunk("First", {});
    TrackPiece& second = MakeChunk("Second", {});
    // The first decision of a run lays no change, so this one at 10 is needed before the step into
    // the next zone can lay End0.
    EnvironmentSet::PerformRandomizer(&HoldAt(10), &first);
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(&HoldAt(5001), &first), 0)
        << "the chunk that starts a change";
    EXPECT_THAT(LaidNames(), ElementsAre("End0"));
    EXPECT_EQ(EnvironmentSet::Active().preIndex, 0);
    // All holds of one chunk must agree, so asking again for the same chunk returns the old 0 and
    // lays no second end. The next chunk then gets 1.
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(&HoldAt(5001), &first), 0) << "a second hold of that chunk";
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(&HoldAt(5101), &second), 1);
    EXPECT_THAT(LaidNames(), ElementsAre("End0"));
}

TEST_F(EnvironmentScheduleTest, AHoldInsideAnEndChunkDecidesNothingAndWarns) {
    Track& track = MakeTrack();
    // The end chunk carries a hold of its own, which runs while the change that lays this chunk is
    // still under way.
    TrackPiece& end = MakeChunk("End0", {.zSize = 100, .noRandom = true}, [this](engine::GameObject& root) {
        engine::GameObject& hold = Child(root, "Hold");
        auto* randomizer = hold.AddComponent<RandomizerHold>();
        randomizer->children = {&Child(hold, "Zero"), &Child(hold, "One")};
        randomizer->tp.Reset(root.GetComponent<TrackPiece>());
    });
    TrackPiece& start = MakeChunk("Start1", {.zSize = 100, .noRandom = true});
    track.pairs = {{0, nullptr, &end}, {1, &start, nullptr}};
    StartAt(0);
    TrackPiece& first = MakeChunk("First", {});
    EnvironmentSet::PerformRandomizer(&HoldAt(10), &first);
    EnvironmentSet::PerformRandomizer(&HoldAt(5001), &first);

    EXPECT_THAT(LaidNames(), ElementsAre("End0", "Start1"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "decides nothing"));
    // The inner hold left no trace: the end chunk has no number of its own, and the change still
    // counts from environment 0 and from the chunk that started it.
    EXPECT_EQ(end.RandomizeHoldExcuseNumber(), 0);
    EXPECT_EQ(EnvironmentSet::Active().preIndex, 0);
    EXPECT_EQ(EnvironmentSet::Active().prePiece.get(), &first);
}

TEST_F(EnvironmentScheduleTest, ARaceShowsTheStartEnvironmentEverywhere) {
    StartAt(5);  // table position 10
    // Called without a hold or chunk, it answers from the start position alone. The current index
    // stays at -1, so no decision is recorded.
    EXPECT_EQ(EnvironmentSet::PerformRandomizer(), 4);
    EXPECT_EQ(EnvironmentSet::Active().curIndex, -1);
}

}  // namespace
}  // namespace TrackTesting
