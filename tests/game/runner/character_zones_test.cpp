// The three zones (underpass, covered section, one-way), the one-way lane lock, jumps over trains and
// the chunk under the runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collisions_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/track_piece.h"

namespace CollisionsTesting {
namespace {

using Lines = std::vector<std::string>;

class CharacterZonesTest : public CollisionsFixture {
  protected:
    engine::BoxCollider& AddZone(const std::string& tag, float middleX, float frontZ, float height = 40.0f,
                                 float width = 18.0f) {
        return AddObstacle(tag, tag, "Default", {width, height, 40}, frontZ, middleX, 0, true);
    }
};

TEST_F(CharacterZonesTest, AnUnderpassRefusesJumpsWhileInside) {
    AddZone("Underpass", 0, 20);
    running().currentRunPosition = Running::RunPositions::ground;
    Approach({0, 0, 1}, 20);
    ASSERT_TRUE(runner().IsInsideUnderpass());
    runner().Jump();
    EXPECT_FALSE(runner().startedJumpFromGround);
    EXPECT_FALSE(runner().isJumping);
    Approach({0, 0, 1}, 60);
    ASSERT_FALSE(runner().IsInsideUnderpass());
    body().Move({0, -0.5f, 0});
    runner().Jump();
    EXPECT_TRUE(runner().startedJumpFromGround);
    EXPECT_FLOAT_EQ(runner().trainJumpSampleZ, runner().z + 10.0f);
}

TEST_F(CharacterZonesTest, TheCoveredSectionHoldsTheCameraBelowItsTop) {
    AddZone("Cavelane", 0, 20, 40);
    AddZone("Cavelane", 0, 40, 50);
    Approach({0, 0, 1}, 20);
    EXPECT_TRUE(runner().IsInsideCavelane());
    EXPECT_FLOAT_EQ(runner().cavelaneMaxY, 37.0f);
    Approach({0, 0, 1}, 30);
    EXPECT_FLOAT_EQ(runner().cavelaneMaxY, 47.0f);
    EXPECT_EQ(runner().cavelaneColliders.size(), 2u);
    Approach({0, 0, 1}, 15);
    EXPECT_TRUE(runner().IsInsideCavelane());  // still inside the second one after leaving the first
    EXPECT_EQ(runner().cavelaneColliders.size(), 1u);
    Approach({0, 0, 1}, 30);
    EXPECT_FALSE(runner().IsInsideCavelane());
    EXPECT_EQ(events().lines, Lines{});
}

TEST_F(CharacterZonesTest, AOneWayVolumeNamesItsLaneAndLocksLaneChanges) {
    struct Case {
        float middleX;
        int lane;
        Lines onSwipe;
    };
    for (const Case& c : {Case{-20, 0, {"Stumble Side Right Middle side"}}, Case{0, 1, {}},
                          Case{20, 2, {"Stumble Side Left Middle side"}}}) {
        SCOPED_TRACE(c.lane);
        TearDown();
        SetUp();
        // Wide enough to reach the runner in the middle lane.
        AddZone("OneWay", c.middleX, 20, 40, 60);
        Approach({0, 0, 1}, 20);
        ASSERT_TRUE(runner().isInOneway);
        EXPECT_EQ(runner().onewayId, c.lane);
        runner().ChangeTrack(1, 0.5f);
        runner().ChangeTrack(-1, 0.5f);
        Lines twice = c.onSwipe;
        twice.insert(twice.end(), c.onSwipe.begin(), c.onSwipe.end());
        EXPECT_EQ(events().lines, twice);
        EXPECT_EQ(events().laneChanges, Lines{});
        EXPECT_EQ(runner().trackMovement, 0);
        Approach({0, 0, 1}, 60);
        EXPECT_FALSE(runner().isInOneway);
    }
}

TEST_F(CharacterZonesTest, DuringAFlightAOneWayVolumeIsNoZone) {
    game().flying = true;
    AddZone("OneWay", 0, 20);
    Approach({0, 0, 1}, 20);
    EXPECT_FALSE(runner().isInOneway);
    EXPECT_EQ(runner().onewayId, -1);
}

// A lane change under way when the runner enters a one-way volume still ends on the next lane's centre:
// the lock refuses the new request before anything stops the change in progress.
TEST_F(CharacterZonesTest, ALaneChangeUnderWayEndsOnALaneCentreInsideAOneWay) {
    if (!BaseChangesLanes()) GTEST_SKIP() << "needs the base's lane change";
    AddZone("OneWay", 0, 0, 40, 60);
    runner().ChangeTrack(1, 0.5f);
    Frames(15);  // a quarter second: halfway to lane 2
    ASSERT_TRUE(runner().isInOneway);
    ASSERT_GT(runner().x, 25.0f);
    ASSERT_LT(runner().x, 35.0f);
    runner().ChangeTrack(-1, 0.5f);
    EXPECT_EQ(events().lines, Lines{"Stumble Side Right Middle side"});
    Frames(30);
    EXPECT_EQ(runner().trackIndex, 2);
    EXPECT_FLOAT_EQ(runner().x, track().GetTrackX(2));
    EXPECT_EQ(events().laneChanges, Lines{"Right"});
}

// A jump from the ground that passes over a train and lands on the ground is reported once.
TEST_F(CharacterZonesTest, AJumpOverATrainIsReportedOnceOnLanding) {
    struct Case {
        const char* what;
        const char* tag;
        Lines expected;
    };
    for (const Case& c : {Case{"over a train", "HitTrain", {"JumpOverTrain"}},
                          Case{"over a moving train", "HitMovingTrain", {"JumpOverTrain"}},
                          Case{"over a barrier", "HitBarrier", {}}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        running().currentRunPosition = Running::RunPositions::ground;
        // A low car in the middle lane from z 40 to 80, well under the jump.
        AddObstacle("car", c.tag, "Obstacle", {18, 6, 40}, 40, 0, 0);
        body().Move({0, -0.5f, 0});
        runner().Jump();
        ASSERT_TRUE(runner().startedJumpFromGround);
        // Up over the car, along it, and back down beyond it.
        for (int i = 0; i < 100; ++i) {
            const float rise = i < 10 ? 1.5f : (i < 90 ? 0.0f : -1.5f);
            runner().verticalSpeed = rise > 0 ? 50.0f : (rise < 0 ? -50.0f : 0.0f);
            body().Move({0, rise, 1.2f});
            Sync();
            runner().ApplyGravity();
            world().Step(kFrame);
        }
        // Touch down.
        for (int i = 0; i < 10 && !body().isGrounded(); ++i) body().Move({0, -2, 0});
        ASSERT_TRUE(body().isGrounded());
        runner().verticalSpeed = -10.0f;
        runner().ApplyGravity();
        runner().verticalSpeed = -10.0f;
        runner().ApplyGravity();
        EXPECT_EQ(events().lines, c.expected);
        EXPECT_FALSE(runner().startedJumpFromGround);
    }
}

TEST_F(CharacterZonesTest, TheChunkUnderTheRunner) {
    // Four chunks of 300, three of them laid one after another from 0 to reach 700 ahead.
    std::vector<TrackPiece*> made;
    for (const char* name : {"A", "B", "C", "D"}) {
        engine::GameObject* root = world().CreateUnderConstruction(name, track().transform());
        root->transform()->SetPosition({0.0f, -TrackPiece::kParkDepth, 0.0f});
        TrackPiece* piece = root->AddComponent<TrackPiece>();
        piece->zSize = 300.0f;
        world().FinishConstruction(*root);
        made.push_back(piece);
    }
    track().Restart();
    track().LayTrackPieces(0.0f);
    const auto& laid = track().ActiveTrackPieces();
    ASSERT_GE(laid.size(), 3u);

    for (std::size_t i = 0; i < 3; ++i) {
        const TrackPiece& piece = *laid[i];
        for (float offset : {0.0f, 150.0f, 299.5f}) {
            runner().z = piece.StartZ() + offset;
            runner().CalcOnTrackPiece();
            EXPECT_EQ(runner().OnTrackPiece(), &piece) << "z " << runner().z;
        }
    }
    // Going back is not looked for: the walk starts at the current chunk.
    runner().z = laid[0]->StartZ() + 10.0f;
    runner().CalcOnTrackPiece();
    EXPECT_EQ(runner().OnTrackPiece(), laid[2].get());
    // A current chunk no longer laid is forgotten and the walk starts over.
    TrackPiece* notLaid = nullptr;
    for (TrackPiece* piece : made)
        if (std::none_of(laid.begin(), laid.end(), [piece](const auto& p) { return p.get() == piece; }))
            notLaid = piece;
    ASSERT_NE(notLaid, nullptr);
    runner().SetOnTrackPiece(notLaid);
    runner().z = laid[1]->StartZ() + 1.0f;
    runner().CalcOnTrackPiece();
    EXPECT_EQ(runner().OnTrackPiece(), laid[1].get());
    runner().z = -5.0f;
    runner().SetOnTrackPiece(nullptr);
    runner().CalcOnTrackPiece();
    EXPECT_EQ(runner().OnTrackPiece(), nullptr);
}

}  // namespace
}  // namespace CollisionsTesting
