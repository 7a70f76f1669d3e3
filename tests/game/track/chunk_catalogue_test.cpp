// The chunk catalogue, the weighted pick, chunk settings at wake, checkpoints, bridges and hiding obstacles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/track/bridge.h"
#include "game/track/flag_object.h"
#include "game/track/track_object.h"
#include "track_fixture.h"

namespace TrackTesting {
namespace {

using ::testing::ElementsAre;

// Builds small chunks through the fixture and checks what they do once awake: which list of
// TrackPieceController they join, which of them a controller offers at a given z, and how a pick
// turns a pushed random number into a chunk. The tests with a controller call MoveForward or
// Initialize first, since that gathers the candidates a pick draws from. The later tests work on a
// single TrackPiece and set its checkpoints, bridge planks or flagged children by hand before
// calling the method under test. The two Names overloads keep the list order, so a comparison of
// names checks the sorting too.
std::vector<std::string> Names(const std::vector<TrackPiece*>& pieces) {
    std::vector<std::string> names;
    for (const TrackPiece* piece : pieces) names.push_back(piece->gameObject()->name());
    return names;
}

// Same for the controller's own lists, which hold engine::Ref handles; the name is read through
// the handle, so the chunks must still be alive here.
std::vector<std::string> Names(const TrackPieceController::PieceList& pieces) {
    std::vector<std::string> names;
    for (const engine::Ref<TrackPiece>& piece : pieces) names.push_back(piece->gameObject()->name());
    return names;
}

class ChunkCatalogueTest : public TrackFixture {};

// First and Second both start at 0 and the one made later comes out in front, so a new chunk goes
// before those with an equal start. A chunk lands in one list at most: Special is a train as well
// but shows up among the specials alone, and ByReference, marked noRandom, is in none of the
// three.
TEST_F(ChunkCatalogueTest, ChunksJoinTheirListSortedByZMinimumWithEqualOnesInReverseOrder) {
    MakeChunk("Late", {.zMinimum = 2000});
    MakeChunk("First", {.zMinimum = 0});
    MakeChunk("Second", {.zMinimum = 0});
    MakeChunk("Train", {.isTrain = true});
    MakeChunk("Special", {.isTrain = true, .isSpecial = true, .specialId = 2});
    MakeChunk("ByReference", {.noRandom = true});
    EXPECT_THAT(Names(TrackPieceController::TrackPieces()), ElementsAre("Second", "First", "Late"));
    EXPECT_THAT(Names(TrackPieceController::TrainTrackPieces()), ElementsAre("Train"));
    EXPECT_THAT(Names(TrackPieceController::SpecialTrackPieces()), ElementsAre("Special"));
}

// The same z of 500 is used for both calls to show the difference at the window's end: MoveForward
// still offers Windowed there, Initialize does not. At 500.01 MoveForward drops it too.
TEST_F(ChunkCatalogueTest, WindowsIncludeTheirEndForMoveForwardButNotForInitialize) {
    TrackPiece& windowed = MakeChunk("Windowed", {.zMaximum = 500});
    TrackPiece& open = MakeChunk("Open", {});
    // A chunk made without a window end gets the largest float, so its window never closes during
    // a run.
    EXPECT_EQ(open.zMaximum, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(windowed.zMaximum, 500.0f);

    TrackPieceController controller;
    controller.MoveForward(500.0f);
    EXPECT_THAT(Names(controller.Candidates()), ElementsAre("Open", "Windowed"));
    controller.Initialize(500.0f);
    EXPECT_THAT(Names(controller.Candidates()), ElementsAre("Open"));
    controller.MoveForward(500.01f);
    EXPECT_THAT(Names(controller.Candidates()), ElementsAre("Open"));
}

// A chunk must match the schedule twice: its train mark has to equal willTrain, and a special also
// needs the index that calls for its id. Ordinary chunks come first in the result, specials after
// them.
TEST_F(ChunkCatalogueTest, TrainsAndSpecialsFollowTheSchedule) {
    MakeChunk("Normal", {});
    MakeChunk("Train", {.isTrain = true});
    MakeChunk("SpecialOne", {.isSpecial = true, .specialId = 1});
    MakeChunk("SpecialTrainZero", {.isTrain = true, .isSpecial = true, .specialId = 0});
    EnvironmentSet& schedule = EnvironmentSet::Active();
    TrackPieceController controller;

    struct Case {
        int nextIndex;
        bool willTrain;
        std::vector<std::string> candidates;
    };
    // Index 1 calls for special 1 and index 4 for special 0. With trains on, index 1 leaves just
    // Train, because SpecialOne has the right id but is no train.
    for (const Case& c : {Case{0, false, {"Normal"}}, Case{1, false, {"Normal", "SpecialOne"}},
                          Case{4, true, {"Train", "SpecialTrainZero"}}, Case{1, true, {"Train"}}}) {
        SCOPED_TRACE("next index " + std::to_string(c.nextIndex) + (c.willTrain ? " with trains" : ""));
        // The schedule is shared state that MoveForward reads when it gathers candidates, so both
        // fields have to be set before that call.
        schedule.nextIndex = c.nextIndex;
        schedule.willTrain = c.willTrain;
        controller.MoveForward(0.0f);
        EXPECT_EQ(Names(controller.Candidates()), c.candidates);
    }
}

// The three different zMinimum values fix the candidate order as Heavy 0, Never 1, Light 2, which
// makes the indices in the draw table predictable.
TEST_F(ChunkCatalogueTest, EachDrawMapsToItsCandidateByWeightAndWeightZeroIsNeverPicked) {
    MakeChunk("Heavy", {.probability = 3, .zMinimum = -2});
    MakeChunk("Never", {.probability = 0, .zMinimum = -1});
    MakeChunk("Light", {.probability = 1, .zMinimum = 0});
    TrackPieceController controller;
    controller.MoveForward(0.0f);
    // The table repeats a candidate's index as often as its weight: 0 three times for Heavy, 1 not
    // at all for Never, 2 once for Light. A draw is a position in this table, so draws 0 to 2 give
    // Heavy and draw 3 gives Light.
    EXPECT_THAT(controller.RandomSpace(), ElementsAre(0, 0, 0, 2));
    for (int draw = 0; draw < 4; ++draw) {
        random().Push(draw);
        EXPECT_EQ(controller.GetRandomActive()->gameObject()->name(), draw < 3 ? "Heavy" : "Light")
            << "draw " << draw;
    }
}

TEST_F(ChunkCatalogueTest, APickSkipsLaidCandidatesAndDrawsOverTheOthers) {
    TrackPiece& heavy = MakeChunk("Heavy", {.probability = 3, .zMinimum = -1});
    MakeChunk("Light", {.probability = 1, .zMinimum = 0});
    TrackPieceController controller;
    controller.MoveForward(0.0f);
    // With Heavy already laid, its three entries fall away and Light's single entry is left to
    // draw from.
    const std::vector<engine::Ref<TrackPiece>> laid = {engine::Ref<TrackPiece>(&heavy)};
    random().Push(5);  // clamped into the one open entry
    EXPECT_EQ(controller.GetRandomActive(laid)->gameObject()->name(), "Light");
    // The pushed number was used up, so a draw is made even when a single entry is open. Code that
    // pushes numbers has to count this draw as well.
    EXPECT_EQ(random().remaining(), 0u);
}

// A jetpack chunk is recognised by its start and its window end together. NoWindowEnd has the
// jetpack start without the end, TooEarly has an end of -1 with a start of 500, and each adds one
// warning as it wakes; the complete jetpack chunk adds none.
TEST_F(ChunkCatalogueTest, AChunkThatIsOnlyPartlyAJetpackChunkIsWarnedAboutAtWake) {
    MakeJetpackChunk("Jetpack", 400);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
    MakeChunk("NoWindowEnd", {.zMinimum = TrackPiece::kJetpackMinimumZ});
    MakeChunk("TooEarly", {.zMinimum = 500, .zMaximum = -1});
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Chunk TooEarly is only partly a jetpack chunk"));
}

// GetLastCheckPoint_Number and CheckIfOnTrackPiece take a world z, while GetLastCheckPoint takes
// and returns a z within the chunk. With the chunk at 1000, world 1030 is local 30 and reaches the
// second checkpoint exactly, which counts as passed; 1029.9 still belongs to the first.
TEST_F(ChunkCatalogueTest, CheckpointQueriesSearchFromTheLastDown) {
    TrackPiece& piece = MakeChunk("Chunk", {.zSize = 40});
    piece.CheckPoints = {{0, 10.0f}, {2, 30.0f}};
    piece.transform()->SetPosition({0, 0, 1000});
    struct Case {
        float z;
        int lane;
    };
    for (const Case& c : {Case{1005, 0}, Case{1010, 0}, Case{1029.9f, 0}, Case{1030, 2}, Case{1039, 2}})
        EXPECT_EQ(piece.GetLastCheckPoint_Number(c.z), c.lane) << "z " << c.z;
    // Local 5 lies before both checkpoints, and the search then falls back to the first one, at
    // 10.
    EXPECT_FLOAT_EQ(piece.GetLastCheckPoint(5.0f), 10.0f);
    EXPECT_FLOAT_EQ(piece.GetLastCheckPoint(35.0f), 30.0f);
    EXPECT_TRUE(piece.CheckIfOnTrackPiece(1000.0f));
    EXPECT_TRUE(piece.CheckIfOnTrackPiece(1039.99f));
    // The chunk covers its start but not its end: 1000 + 40 = 1040 already belongs to whatever
    // follows, so neighbouring chunks never both claim a position.
    EXPECT_FALSE(piece.CheckIfOnTrackPiece(1040.0f));
    piece.CheckPoints.clear();
    // Without checkpoints there is no lane to report, and -1 stands for that; callers must not use
    // it as a lane index.
    EXPECT_EQ(piece.GetLastCheckPoint_Number(1005), -1);
}

TEST_F(ChunkCatalogueTest, BridgePlanksNumberTheirCheckpointsByLane) {
    std::vector<engine::GameObject*> planks;
    TrackPiece& piece = MakeChunk("Water", {.zSize = 200}, [&](engine::GameObject& root) {
        // The x values sit at the lane borders: 19.9 still counts as the middle lane 1, although
        // it is nearer to 20, where lane 2 begins, and -20 is lane 0.
        for (float x : {19.9f, 20.0f, -20.0f}) planks.push_back(&Child(root, "Plank", {x, 0, 50}));
    });
    // Plank i belongs to checkpoint i, so the two lists must have the same order. The 9 is no lane
    // of the track and shows that Reset overwrites the number.
    piece.CheckPoints = {{9, 10.0f}, {9, 20.0f}, {9, 30.0f}};
    Bridge* bridge = piece.gameObject()->AddComponent<Bridge>();
    for (engine::GameObject* plank : planks) bridge->bridges.emplace_back(plank);
    bridge->Reset();
    EXPECT_EQ(piece.CheckPoints[0].TrackNumber, 1);
    EXPECT_EQ(piece.CheckPoints[1].TrackNumber, 2);
    EXPECT_EQ(piece.CheckPoints[2].TrackNumber, 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);

    piece.CheckPoints.resize(2);  // a plank without its checkpoint
    bridge->Reset();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Bridge plank 2 has no checkpoint"));
}

// A single bridge takes its checkpoints from the list at the index of a visible plank. Reset works
// on a copy: it numbers the lanes, then sorts by z, then hands the result to the chunk.
TEST_F(ChunkCatalogueTest, ASingleBridgeCopiesTheVisiblePlanksListSortedByZ) {
    std::vector<engine::GameObject*> planks;
    TrackPiece& piece = MakeChunk("Water", {.zSize = 200}, [&](engine::GameObject& root) {
        planks.push_back(&Child(root, "Hidden", {-20, 0, 50}));
        planks.push_back(&Child(root, "Shown", {0, 0, 50}));
        planks.push_back(&Child(root, "ShownRight", {20, 0, 50}));
    });
    planks[0]->SetActive(false);
    Bridge* bridge = piece.gameObject()->AddComponent<Bridge>();
    bridge->isSingle = true;
    // Shown is listed twice, so index 2 is visible as well but has no entry among the two
    // checkpoint lists. That is what the logged error is about.
    bridge->bridges = {planks[0], planks[1], planks[1]};
    bridge->checkPoints.resize(2);
    bridge->checkPoints[0].checkPoints = {{0, 5.0f}};
    // Listed out of order: the lanes follow the planks, then the list is sorted.
    bridge->checkPoints[1].muiqaos = {planks[2], planks[1]};
    bridge->checkPoints[1].checkPoints = {{9, 80.0f}, {9, 40.0f}};
    bridge->Reset();

    ASSERT_EQ(piece.CheckPoints.size(), 2u);
    EXPECT_FLOAT_EQ(piece.CheckPoints[0].Z, 40.0f);
    EXPECT_EQ(piece.CheckPoints[0].TrackNumber, 1);
    EXPECT_FLOAT_EQ(piece.CheckPoints[1].Z, 80.0f);
    EXPECT_EQ(piece.CheckPoints[1].TrackNumber, 2);
    EXPECT_EQ(bridge->checkPoints[1].checkPoints[0].TrackNumber, 9) << "the designer's list is left alone";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Bridge plank 2 has no checkpoint list"));
}

// An obstacle is hidden by moving it to local y -1000 while it stays active; x and z are kept. The
// place it had is remembered for RestoreHiddenObstacles.
TEST_F(ChunkCatalogueTest, HidingObstaclesStopsAtFlagsKeepsTheFirstPositionAndSparesLayer16) {
    engine::GameObject* atLimit = nullptr;
    engine::GameObject* before = nullptr;
    engine::GameObject* nested = nullptr;
    engine::GameObject* inner = nullptr;
    engine::GameObject* scenery = nullptr;
    TrackPiece& piece = MakeChunk("Chunk", {.zSize = 200}, [&](engine::GameObject& root) {
        atLimit = &Child(root, "AtLimit", {0, 0, 110});
        atLimit->AddComponent<FlagObject>();
        auto* box = atLimit->AddComponent<engine::BoxCollider>();
        // The collider's near side decides, not the object's centre: 110 - 20 / 2 = 100. Equal to
        // the limit is not before it, so the obstacle stays.
        box->size = {10, 10, 20};  // starts at z 100
        engine::GameObject& group = Child(root, "Group", {0, 0, 0});
        before = &Child(group, "Before", {20, 3, 50});
        before->AddComponent<FlagObject>();
        inner = &Child(*before, "Inner", {0, 2, 0});
        inner->AddComponent<FlagObject>();
        nested = &Child(group, "Far", {0, 0, 150});
        nested->AddComponent<FlagObject>();
        scenery = &Child(root, "Scenery", {0, 0, 10});
        scenery->AddComponent<FlagObject>();
        scenery->SetLayer(TrackPiece::kAlwaysShownLayer);
    });
    // With the chunk at the origin, the local z values above can be compared directly with the
    // limit of 100.
    piece.transform()->SetPosition({0, 0, 0});

    piece.DeactivateObstacles(100.0f);
    EXPECT_FLOAT_EQ(atLimit->transform()->localPosition().y, 0.0f) << "starts exactly at the limit";
    EXPECT_EQ(before->transform()->localPosition(), glm::vec3(20, -1000, 50));
    EXPECT_EQ(inner->transform()->localPosition(), glm::vec3(0, 2, 0)) << "not searched below a flag";
    EXPECT_FLOAT_EQ(nested->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scenery->transform()->localPosition().y, 0.0f);
    // Hiding again must not record Before a second time, or the remembered height would be -1000
    // and the restore would leave it down there. The layer is also respected when scenery is
    // passed in by itself.
    piece.DeactivateObstacles(100.0f);
    piece.DeactivateObstacle(scenery);
    EXPECT_EQ(piece.hiddenObstacles.size(), 1u);

    piece.RestoreHiddenObstacles();
    EXPECT_EQ(before->transform()->localPosition(), glm::vec3(20, 3, 50))
        << "hidden twice, first position kept";
    EXPECT_FLOAT_EQ(scenery->transform()->localPosition().y, 0.0f);
}

// Subscribes to its object's TrackObject when it wakes.
struct Mover : engine::Behaviour {
    using RequiredComponents = engine::Requires<TrackObject>;
};

// Adding Mover brings a TrackObject along through RequiredComponents. This happens in the build
// callback, before the chunk wakes and gathers its objects, and the switched-off variant has to be
// found as well.
TEST_F(ChunkCatalogueTest, HookUsersGetTheirTrackObjectBeforeTheChunkCollectsThem) {
    engine::GameObject* variant = nullptr;
    TrackPiece& piece = MakeChunk("Chunk", {}, [&](engine::GameObject& root) {
        variant = &Child(root, "Variant", {0, 0, 5});
        variant->SetActive(false);
        variant->AddComponent<Mover>();
    });
    ASSERT_EQ(piece.objects.size(), 1u);
    EXPECT_EQ(piece.objects[0].get(), variant->GetComponent<TrackObject>());
}

}  // namespace
}  // namespace TrackTesting
