// Laying chunks ahead of the runner, releasing them behind, the tutorial first, races, flights, and the
// chunk preparation that tells a chunk's objects one per frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/run/flypack.h"
#include "game/track/coin_line.h"
#include "game/track/flag_object.h"
#include "game/track/randomizer_one.h"
#include "game/track/track_object.h"
#include "game/track/track_piece_controller.h"
#include "game/track/track_random.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

using ::testing::ElementsAre;

// Overrides the pickup placement to note the z of each call, so a flight test can compare where
// pickups were asked for with where the jetpack chunks start.
class RecordingFlypack : public Flypack {
  public:
    std::vector<float> placedAt;
    void PlacePickups(float z) override { placedAt.push_back(z); }
};

class TrackLayingTest : public TrackFixture {
  protected:
    // Each laid chunk starts where the one before it ends, the first at 0, and none stands twice.
    void ExpectContiguousFromZero(const Track& track) {
        // Runs along the laid list as the sum of the lengths so far. With chunks of 300 and 40 the
        // starts must be 0 and 300, and trackPieceZ must finish at 340.
        float expected = 0.0f;
        std::set<const TrackPiece*> seen;
        for (const engine::Ref<TrackPiece>& piece : track.ActiveTrackPieces()) {
            ASSERT_TRUE(piece);
            EXPECT_FLOAT_EQ(piece->StartZ(), expected) << piece->gameObject()->name();
            EXPECT_FLOAT_EQ(piece->transform()->position().y, 0.0f);
            // The set refuses a pointer it already holds, so second is false when a chunk appears
            // twice.
            EXPECT_TRUE(seen.insert(piece.get()).second) << piece->gameObject()->name() << " laid twice";
            expected += piece->zSize;
        }
        EXPECT_FLOAT_EQ(track.trackPieceZ, expected);
    }

    // The four chunks of the seeded layings: 40, 100, 150 and 200 long, all allowed from 0.
    void MakeFourChunks() {
        MakeChunk("C40", {.zSize = 40});
        MakeChunk("C100", {.zSize = 100});
        MakeChunk("C150", {.zSize = 150});
        MakeChunk("C200", {.zSize = 200});
    }
};

TEST_F(TrackLayingTest, SeededLayingsAreContiguousFromZeroAndStartWithTheTutorial) {
    for (std::uint32_t seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Google Test has already run SetUp once. Each seed swaps that world for a new one, so no
        // chunk or log entry carries over from the seed before.
        TearDown();
        SetUp();
        engine::RandomGenerator generator(seed);
        // The generator lives for one pass of the loop, so the scripted source is put back at the
        // end of the body before this one is destroyed.
        TrackRandom::SetSource(&generator);
        Track& track = MakeTrack();
        MakeFourChunks();
        TrackPiece& tutorialChunk =
            MakeChunk("Tutorial", {.zSize = 300, .noRandom = true, .isTutorial = true});
        // Assigned after the chunk has woken, so the checkpoints are written here in ascending
        // order of z.
        tutorialChunk.CheckPoints = {{1, 20.0f}, {1, 150.0f}};
        track.tutorialTrackPiece.Reset(&tutorialChunk);
        track.tutorial = true;

        track.Restart();
        track.LayTrackPieces(0.0f);

        ASSERT_FALSE(track.ActiveTrackPieces().empty());
        EXPECT_EQ(track.ActiveTrackPieces().front().get(), &tutorialChunk);
        EXPECT_TRUE(track.IsRunningOnTutorialTrack());
        ExpectContiguousFromZero(track);
        // The tutorial takes 300, so 400 more is needed. Of the sums the four chunks can make, 450
        // (without C40) and 490 (all four) reach that, which ends the track at 750 or 790.
        EXPECT_GE(track.trackPieceZ, 700.0f);
        EXPECT_LT(track.trackPieceZ, 900.0f);
        // The answer is the last checkpoint already passed: 149 is still short of the one at 150,
        // so 20 is returned, while 160 is beyond it.
        EXPECT_FLOAT_EQ(track.GetLastCheckPoint(149.0f), 20.0f);
        EXPECT_FLOAT_EQ(track.GetLastCheckPoint(160.0f), 150.0f);
        TrackRandom::SetSource(&random());
    }
}

// The row is inactive when its chunk is built, so its coins do not exist yet. Restart has to
// reserve both the coin list and the child list, or they would have to grow during a run. A length
// of 300 at a spacing of 15 gives the 20 places checked below.
TEST_F(TrackLayingTest, RestartMakesRoomForTheRowsOfCoinLinesNotYetWoken) {
    // A line switched off in its pooled chunk wakes when first laid, in the middle of a run.
    Track& track = MakeTrack();
    CoinLine* line = nullptr;
    MakeChunk("coins", {}, [&](engine::GameObject& root) {
        engine::GameObject& row = Child(root, "row");
        row.AddComponent<TrackObject>();
        line = row.AddComponent<CoinLine>();
        line->length = 300.0f;
        line->coinSpacing = 15.0f;
        row.SetActive(false);
    });
    ASSERT_NE(line, nullptr);
    track.Restart();
    EXPECT_GE(line->activeCoins().capacity(), 20u);
    EXPECT_GE(line->transform()->children().capacity(), 20u);
}

// Uses poseVersion rather than the position as evidence, because writing the same position again
// would leave the coordinates equal and go unnoticed.
TEST_F(TrackLayingTest, RestartParksTheLaidChunksAndLeavesTheParkedOnesUntouched) {
    // A move, even to where a chunk already stands, has the next step look again at everything under it.
    engine::RandomGenerator generator(7);
    TrackRandom::SetSource(&generator);
    Track& track = MakeTrack();
    MakeFourChunks();
    // These four add 1200 to the 490 of the first four, far more than one laying uses, so some
    // chunks stay parked and can be compared.
    for (const char* name : {"D300", "E300", "F300", "G300"}) MakeChunk(name, {.zSize = 300});
    track.Restart();
    track.LayTrackPieces(0.0f);
    Frame();
    std::set<const TrackPiece*> laid;
    for (const engine::Ref<TrackPiece>& piece : track.ActiveTrackPieces()) laid.insert(piece.get());
    std::vector<std::pair<TrackPiece*, std::uint64_t>> parked;
    // The versions are taken after the first laying and before the second Restart, so a difference
    // can come from that Restart alone.
    for (const engine::Ref<TrackPiece>& piece : TrackPieceController::TrackPieces())
        if (!laid.contains(piece.get())) parked.emplace_back(piece.get(), piece->transform()->poseVersion());
    // Without these two checks, an empty group would let the loops below pass without comparing
    // anything.
    ASSERT_FALSE(parked.empty());
    ASSERT_FALSE(laid.empty());

    track.Restart();
    for (const TrackPiece* piece : laid)
        EXPECT_FLOAT_EQ(piece->transform()->position().y, -TrackPiece::kParkDepth)
            << piece->gameObject()->name();
    for (const auto& [piece, version] : parked)
        EXPECT_EQ(piece->transform()->poseVersion(), version) << piece->gameObject()->name() << " moved";
    TrackRandom::SetSource(&random());
}

// The markers stand at -20 and 20, so three lanes have two gaps of 20 between them: lane 0 is at
// -20, lane 1 at 0 and lane 2 at 20. The z given to GetPosition comes back unchanged.
TEST_F(TrackLayingTest, LanesLieBetweenTheMarkers) {
    Track& track = MakeTrack();
    EXPECT_FLOAT_EQ(track.trackSpacing, 20.0f);
    for (int lane = 0; lane < 3; ++lane) {
        const glm::vec3 p = track.GetPosition(track.GetTrackX(lane), 100.0f);
        EXPECT_EQ(p, glm::vec3(-20.0f + 20.0f * static_cast<float>(lane), 0.0f, 100.0f)) << "lane " << lane;
    }
}

// Adds a bare Track instead of calling MakeTrack, which would supply the markers. The missing
// markers are reported as an error, yet the spacing still has a usable value.
TEST_F(TrackLayingTest, ATrackWithoutMarkersTakesLanesTwentyApart) {
    engine::GameObject* root = world().CreateGameObject("Track");
    Track* track = root->AddComponent<Track>();
    EXPECT_FLOAT_EQ(track->trackSpacing, 20.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "lane markers"));
}

// Hiding moves an obstacle down by 1000 in local y, and laying its chunk again must undo that. The
// long second chunk keeps the track's end ahead while the first one falls behind and is released.
TEST_F(TrackLayingTest, ObstaclesHiddenAheadComeBackWhenTheirChunkIsLaidAgain) {
    Track& track = MakeTrack();
    engine::GameObject* barrier = nullptr;
    TrackPiece& chunk = MakeChunk("Barrier", {.zSize = 100, .zMinimum = -1}, [&](engine::GameObject& root) {
        barrier = &Child(root, "Barrier", {20, 0, 50});
        barrier->AddComponent<FlagObject>();
    });
    MakeChunk("Long", {.zSize = 2500});
    track.Restart();
    // Drawing 0 takes the first candidate, which is the barrier chunk because its zMinimum of -1
    // is lower than the 0 of the long one.
    random().Push(0);
    track.LayTrackPieces(0.0f);
    ASSERT_THAT(LaidNames(), ElementsAre("Barrier", "Long"));

    track.LayEmptyPieces(10.0f, 30.0f);  // up to z 40: the barrier starts beyond
    EXPECT_FLOAT_EQ(barrier->transform()->localPosition().y, 0.0f);
    // Now the cleared stretch runs to 10 + 41 = 51, just past the barrier at 50, so it is lowered.
    track.LayEmptyPieces(10.0f, 41.0f);
    EXPECT_FLOAT_EQ(barrier->transform()->localPosition().y, -1000.0f);

    track.LayTrackPieces(2200.0f);  // releases the chunk and lays it again
    // The chunk goes to the end of the track, which is its own 100 plus the 2500 of the long
    // chunk.
    EXPECT_FLOAT_EQ(chunk.StartZ(), 2600.0f);
    EXPECT_EQ(barrier->transform()->localPosition(), glm::vec3(20, 0, 50));
}

// A tutorial chunk without checkpoints is still laid first, but the track does not count as
// running on the tutorial. The checkpoint query falls back to 0 and a warning is logged.
TEST_F(TrackLayingTest, ATutorialChunkWithoutCheckpointsLeavesTheTutorialFlagOff) {
    Track& track = MakeTrack();
    MakeFourChunks();
    TrackPiece& tutorialChunk = MakeChunk("Tutorial", {.zSize = 300, .noRandom = true, .isTutorial = true});
    track.tutorialTrackPiece.Reset(&tutorialChunk);
    track.tutorial = true;
    track.Restart();
    track.LayTrackPieces(0.0f);
    EXPECT_EQ(track.ActiveTrackPieces().front().get(), &tutorialChunk);
    EXPECT_FALSE(track.IsRunningOnTutorialTrack());
    EXPECT_FLOAT_EQ(track.GetLastCheckPoint(10.0f), 0.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No checkpoints in track"));
}

// The short chunk ends at 40 and the clean-up distance is 2000, so 2040 is the exact limit. At
// 2040 it stays. At 2040.01 it is released, its hook fires once, and the same call lays it again
// at 40 + 800 = 840.
TEST_F(TrackLayingTest, AChunkIsReleasedOnlyOnceItsEndIsStrictlyBeyondTheCleanUpDistance) {
    Track& track = MakeTrack();
    TrackPiece& shortChunk = MakeChunk("Short", {.zSize = 40, .zMinimum = -1});
    MakeChunk("Long", {.zSize = 800});
    int released = 0;
    auto* hook = shortChunk.gameObject()->AddComponent<TrackObject>();
    // The hook component is added after the chunk was built, so it is entered in the chunk's
    // object list by hand.
    shortChunk.objects.emplace_back(hook);
    hook->OnDeactivate.Add([&released] { ++released; });

    track.Restart();
    random().Push(0);  // the first candidate, the one with the lower zMinimum
    track.LayTrackPieces(0.0f);
    ASSERT_THAT(LaidNames(), ElementsAre("Short", "Long"));

    track.LayTrackPieces(2040.0f);
    EXPECT_THAT(LaidNames(), ElementsAre("Short", "Long"));
    EXPECT_EQ(released, 0);

    track.LayTrackPieces(2040.01f);
    EXPECT_EQ(released, 1);
    EXPECT_THAT(LaidNames(), ElementsAre("Long", "Short"));
    EXPECT_FLOAT_EQ(shortChunk.StartZ(), 840.0f);
}

// The tutorial chunk ends at 40, so at 2100 it is past the clean-up distance. It leaves the laid
// list without raising OnDeactivate, unlike the ordinary chunk in the test above, and since it is
// noRandom it is not drawn again.
TEST_F(TrackLayingTest, AReleasedTutorialChunkLeavesWithoutTellingItsObjects) {
    Track& track = MakeTrack();
    MakeChunk("Long", {.zSize = 800});
    MakeChunk("Other", {.zSize = 800});
    TrackPiece& tutorialChunk = MakeChunk("Tutorial", {.zSize = 40, .noRandom = true, .isTutorial = true});
    int released = 0;
    auto* hook = tutorialChunk.gameObject()->AddComponent<TrackObject>();
    tutorialChunk.objects.emplace_back(hook);
    hook->OnDeactivate.Add([&released] { ++released; });
    track.tutorialTrackPiece.Reset(&tutorialChunk);
    track.tutorial = true;

    track.Restart();
    track.LayTrackPieces(0.0f);
    ASSERT_EQ(LaidNames().front(), "Tutorial");
    track.LayTrackPieces(2100.0f);
    EXPECT_EQ(released, 0);
    for (const std::string& name : LaidNames()) EXPECT_NE(name, "Tutorial");
}

// The two chunks fill 140, less than the track wants ahead of it. The second call finds both still
// laid and adds nothing, and the two calls together log one warning. At 2200 both can be released
// and reused, which moves the end from 140 to 280.
TEST_F(TrackLayingTest, AnExhaustedCatalogueLaysNothingWarnsOnceAndRecovers) {
    Track& track = MakeTrack();
    MakeChunk("A", {.zSize = 40});
    MakeChunk("B", {.zSize = 100});
    track.Restart();

    track.LayTrackPieces(0.0f);
    EXPECT_EQ(LaidNames().size(), 2u);
    EXPECT_FLOAT_EQ(track.trackPieceZ, 140.0f);
    track.LayTrackPieces(10.0f);
    EXPECT_FLOAT_EQ(track.trackPieceZ, 140.0f) << "a laid chunk is never laid again";
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);

    track.LayTrackPieces(2200.0f);  // both ends lie beyond the clean-up distance
    EXPECT_EQ(LaidNames().size(), 2u);
    EXPECT_FLOAT_EQ(track.trackPieceZ, 280.0f);
}

TEST_F(TrackLayingTest, NoCandidateInTheWindowLaysNothing) {
    Track& track = MakeTrack();
    // An end of 50 is at least -1, so the window is active: position 0 lies inside it and the next
    // one, 100, lies beyond.
    MakeChunk("Early", {.zSize = 100, .zMaximum = 50});
    track.Restart();
    track.LayTrackPieces(0.0f);
    EXPECT_THAT(LaidNames(), ElementsAre("Early"));
    EXPECT_FLOAT_EQ(track.trackPieceZ, 100.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No chunk to lay at 100"));
}

// The race chunks start at 0, 100 and 300 and end at 600. Laying begins with the chunk whose start
// matches trackPieceZ, so 100 skips the first, 300 skips two, and 600 leaves none.
TEST_F(TrackLayingTest, ARaceResumesWhereTheTrackStands) {
    struct Case {
        float trackPieceZ;
        std::vector<std::string> laid;
    };
    for (const Case& c : {Case{0, {"R100", "R200", "R300"}}, Case{100, {"R200", "R300"}}, Case{300, {"R300"}},
                          Case{600, {}}}) {
        SCOPED_TRACE("trackPieceZ " + std::to_string(c.trackPieceZ));
        TearDown();
        SetUp();
        Track& track = MakeTrack();
        Track::RacePieces race;
        for (float size : {100.0f, 200.0f, 300.0f})
            race.pieces.emplace_back(
                &MakeChunk("R" + std::to_string(static_cast<int>(size)), {.zSize = size, .noRandom = true}));
        track.raceTrackPieces = {race};
        track.Restart();
        // Set after Restart, so that this value is what LayRacePieces finds.
        track.trackPieceZ = c.trackPieceZ;
        track.LayRacePieces(0, 0.0f);
        EXPECT_EQ(LaidNames(), c.laid);
    }
}

// With one race the valid id is 0, so 1 and -1 cover both sides of the range. Neither lays a
// chunk, and the two calls share one error entry.
TEST_F(TrackLayingTest, ARaceIdOutsideTheRaceTracksLaysNothing) {
    Track& track = MakeTrack();
    track.raceTrackPieces = {Track::RacePieces{{&MakeChunk("R", {.zSize = 100, .noRandom = true})}}};
    track.Restart();
    track.LayRacePieces(1, 0.0f);
    track.LayRacePieces(-1, 0.0f);
    EXPECT_TRUE(LaidNames().empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1) << "logged once, not every frame";
}

// Starts each flight from the same layout: ground up to 800, two jetpack chunks of 400 still
// parked, and a landing chunk of 100 that random laying leaves alone.
class TrackFlightTest : public TrackLayingTest {
  protected:
    void SetUp() override {
        TrackLayingTest::SetUp();
        engine::GameObject* runner = world().CreateGameObject("Flypack");
        flypack_ = runner->AddComponent<RecordingFlypack>();
        // The fixture's own track pointer is private, so this class keeps a second one for its
        // tests. MakeTrack still sets the fixture's, which MakeChunk uses as the parent.
        track_ = &MakeTrack();
        MakeChunk("Ground", {.zSize = 800});
        first_ = &MakeJetpackChunk("Jet1", 400);
        second_ = &MakeJetpackChunk("Jet2", 400);
        landing_ = &MakeChunk("Landing", {.zSize = 100, .noRandom = true});
        track_->jetpackLandingPiece.Reset(landing_);
        track_->Restart();
        track_->LayTrackPieces(0.0f);
        ASSERT_THAT(LaidNames(), ElementsAre("Ground"));
    }

    RecordingFlypack* flypack_ = nullptr;
    Track* track_ = nullptr;
    TrackPiece* first_ = nullptr;
    TrackPiece* second_ = nullptr;
    TrackPiece* landing_ = nullptr;
};

// The flight ends at 100 + 1500 = 1600. From the ground's end at 800 the two chunks cover 800 to
// 1200 and 1200 to 1600, and the landing chunk follows at 1600. The returned distance runs from
// the given position to the landing chunk, and the environment offset grows by 2 x 400.
TEST_F(TrackFlightTest, AFlightLaysJetpackChunksFromTheEndOfTheListThenTheLandingChunk) {
    const float toLanding = track_->LayJetpackPieces(100.0f, 1500.0f);
    // Chunks of equal zMinimum stand in reverse order of registration, so the first registered comes first.
    EXPECT_THAT(LaidNames(), ElementsAre("Ground", "Jet1", "Jet2", "Landing"));
    EXPECT_FLOAT_EQ(toLanding, 1500.0f);
    EXPECT_FLOAT_EQ(landing_->StartZ(), 1600.0f);
    EXPECT_FLOAT_EQ(EnvironmentSet::Active().offset, 800.0f) << "the landing chunk does not count";
    EXPECT_THAT(flypack_->placedAt, ElementsAre(800.0f, 1200.0f));
}

// The flight would end at 600, inside ground that reaches 800. No jetpack chunk is needed, the
// landing chunk goes to 800, and the distance returned is 800 - 100 = 700, longer than the 500
// asked for.
TEST_F(TrackFlightTest, AFlightWithinTheLaidTrackLaysOnlyTheLandingChunk) {
    EXPECT_FLOAT_EQ(track_->LayJetpackPieces(100.0f, 500.0f), 700.0f);
    EXPECT_THAT(LaidNames(), ElementsAre("Ground", "Landing"));
    EXPECT_FLOAT_EQ(EnvironmentSet::Active().offset, 0.0f);
}

// Reaching 3100 would take more than the two jetpack chunks. The next one in line is Ground, which
// is refused with an error, so the landing chunk is placed at 1600 and the result is 1500 instead
// of 3000.
TEST_F(TrackFlightTest, AFlightPastTheJetpackChunksStopsWithAnErrorAndLands) {
    EXPECT_FLOAT_EQ(track_->LayJetpackPieces(100.0f, 3000.0f), 1500.0f);
    EXPECT_THAT(LaidNames(), ElementsAre("Ground", "Jet1", "Jet2", "Landing"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Illegal TrackChunk used in jetpack mode. Index=2 Name : Ground"));
}

// The first flight leaves the track ending at 1700, after the landing chunk. The second wants to
// reach 1650 + 800 = 2450, so both jetpack chunks are taken back and laid at 1700 and 2100. The
// landing chunk follows at 2500, which is 850 from the start. The released count shows the first
// chunk's hook firing once.
TEST_F(TrackFlightTest, ASecondFlightReleasesTheJetpackChunksStillLaidBeforeLayingThem) {
    int released = 0;
    auto* hook = first_->gameObject()->AddComponent<TrackObject>();
    first_->objects.emplace_back(hook);
    hook->OnDeactivate.Add([&released] { ++released; });

    track_->LayJetpackPieces(100.0f, 1500.0f);
    EXPECT_FLOAT_EQ(track_->LayJetpackPieces(1650.0f, 800.0f), 850.0f);
    EXPECT_THAT(LaidNames(), ElementsAre("Ground", "Jet1", "Jet2", "Landing"));
    EXPECT_EQ(released, 1);
    EXPECT_FLOAT_EQ(first_->StartZ(), 1700.0f);
    EXPECT_FLOAT_EQ(second_->StartZ(), 2100.0f);
    EXPECT_FLOAT_EQ(landing_->StartZ(), 2500.0f);
}

class TrackPreparationTest : public TrackLayingTest {
  protected:
    // Records the frame in which each object was told its chunk was laid.
    void Hook(engine::GameObject& object, const std::string& label) {
        auto* hook = object.AddComponent<TrackObject>();
        // Keeps the frame number with the label, so a test can check the spacing in time as well
        // as the order.
        hook->OnActivate.Add([this, label] { activations.emplace_back(label, world().time().frameCount); });
    }
    std::vector<std::pair<std::string, std::int64_t>> activations;
};

// The objects are created in the order 10, 5, 20, so being told in the order 5, 10, 20 shows
// sorting by distance. The one at 7 would come between the first two, but its group shows another
// child, so it is neither told nor given a frame: the three activations fall in consecutive
// frames.
TEST_F(TrackPreparationTest, ActiveObjectsAreToldNearestFirstOnePerFrameAndInactiveOnesAreSkipped) {
    Track& track = MakeTrack();
    MakeChunk("Chunk", {.zSize = 800}, [this](engine::GameObject& root) {
        Hook(Child(root, "At10", {0, 0, 10}), "10");
        Hook(Child(root, "At5", {0, 0, 5}), "5");
        Hook(Child(root, "At20", {0, 0, 20}), "20");
        engine::GameObject& group = Child(root, "Group", {0, 0, 0});
        group.AddComponent<RandomizerOne>();
        Child(group, "Shown", {0, 0, 1});
        Hook(Child(group, "Hidden", {0, 0, 7}), "7");
    });
    track.Restart();
    random().Push(0);  // the group shows its first child
    track.LayTrackPieces(0.0f);
    for (int i = 0; i < 8; ++i) Frame();

    ASSERT_EQ(activations.size(), 3u);
    EXPECT_EQ(activations[0].first, "5");
    EXPECT_EQ(activations[1].first, "10");
    EXPECT_EQ(activations[2].first, "20");
    EXPECT_EQ(activations[1].second, activations[0].second + 1);
    EXPECT_EQ(activations[2].second, activations[1].second + 1);
}

// Deactivation comes before the first frame, while all five objects still wait for their turn. Six
// frames would be enough to tell them all, so an empty record means the waiting work was dropped.
// Restart then empties the list without raising OnDeactivate a second time.
TEST_F(TrackPreparationTest, NothingIsToldAfterTheTrackIsDeactivatedAndASecondReleaseRaisesNothing) {
    Track& track = MakeTrack();
    int released = 0;
    MakeChunk("Chunk", {.zSize = 800}, [&](engine::GameObject& root) {
        for (int z = 1; z <= 5; ++z) Hook(Child(root, "Object" + std::to_string(z), {0, 0, float(z)}), "");
        // Child 0 is the object at z 1, the first one created; it alone counts releases.
        root.transform()->GetChild(0)->gameObject()->GetComponent<TrackObject>()->OnDeactivate.Add(
            [&released] { ++released; });
    });
    track.Restart();
    track.LayTrackPieces(0.0f);
    track.DeactivateTrackPieces();
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(LaidNames().size(), 1u) << "the list is not emptied";

    track.Restart();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(LaidNames().empty());
}

}  // namespace
}  // namespace TrackTesting
