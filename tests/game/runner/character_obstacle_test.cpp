// The obstacle table on box obstacles met through real contacts: where the runner meets an obstacle (its
// thirds of width and height, the corner zones along it, whether the runner has reached its front) decides
// between a hop, a stumble, a bounce back and a fatal hit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "collisions_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace CollisionsTesting {
namespace {

using Lines = std::vector<std::string>;

struct ObstacleCase {
    const char* what;
    const char* name;
    const char* tag;
    const char* layer;
    glm::vec3 size;
    float frontZ;
    float middleX;
    float bottomY;
    glm::vec3 feet;     // where the runner starts
    int trackMovement;  // the lane change in progress
    glm::vec3 step;     // the runner's motion per frame
    Lines expected;     // stumbles and fatal hits, in order
    Lines laneChanges;  // bounces, once the base changes lanes
};

// The runner's hit volume spans y 0..10 and 4 around its feet; obstacles 18 wide, lanes 20 apart.
// Front approaches meet the obstacle with the runner's feet 4 short of it; side approaches 4 beside it.
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};
const glm::vec3 kRightward{0.25f, 0.0f, 0.0f};
const glm::vec3 kBarrier{18.0f, 30.0f, 10.0f};
const glm::vec3 kTrain{18.0f, 30.0f, 40.0f};

const ObstacleCase kCases[] = {
    // Height thirds, head-on: the overlap's middle (5) over the obstacle's height from its bottom.
    {"lower third just below 0.33: hop, not fatal",
     "barrier",
     "HitBarrier",
     "Obstacle",
     kBarrier,
     20,
     0,
     -4.7f,
     {0, 0, 0},
     0,
     kForward,
     {"Stumble Normal Center Lower barrier"},
     {}},
    {"middle third just above 0.33: stumble, then fatal",
     "barrier",
     "HitBarrier",
     "Obstacle",
     kBarrier,
     20,
     0,
     -5.2f,
     {0, 0, 0},
     0,
     kForward,
     {"Stumble Normal Center Middle barrier", "Critical HitObstacle"},
     {}},
    {"middle third just below 0.66",
     "barrier",
     "HitTrain",
     "Obstacle",
     kBarrier,
     20,
     0,
     -14.6f,
     {0, 0, 0},
     0,
     kForward,
     {"Stumble Normal Center Middle barrier", "Critical HitObstacle"},
     {}},
    {"upper third at 0.66",
     "barrier",
     "HitTrain",
     "Obstacle",
     kBarrier,
     20,
     0,
     -15.0f,
     {0, 0, 0},
     0,
     kForward,
     {"Stumble Normal Center Upper barrier", "Critical HitObstacle"},
     {}},
    {"moving train head-on: no stumble",
     "train",
     "HitMovingTrain",
     "Obstacle",
     kBarrier,
     20,
     0,
     -10,
     {0, 0, 0},
     0,
     kForward,
     {"HitByTrain", "Critical MovingTrain"},
     {}},
    {"a tag outside the fatal table: fatal None",
     "crate",
     "Untagged",
     "Obstacle",
     kBarrier,
     20,
     0,
     -10,
     {0, 0, 0},
     0,
     kForward,
     {"Stumble Normal Center Middle crate", "Critical None"},
     {}},
    // Width thirds while changing lanes toward the obstacle's middle: c = 5.5 is the left side zone
    // (below 17 x 0.33 = 5.61), c = 5.7 the middle.
    {"left zone while changing lanes: bounce and corner stumble",
     "barrier",
     "HitBarrier",
     "Obstacle",
     kBarrier,
     20,
     0,
     -10,
     {-3.5f, 0, 0},
     1,
     kForward,
     {"Stumble Normal LeftCorner Middle barrier"},
     {"Left"}},
    {"middle zone while changing lanes: straight on",
     "barrier",
     "HitBarrier",
     "Obstacle",
     kBarrier,
     20,
     0,
     -10,
     {-3.3f, 0, 0},
     1,
     kForward,
     {"Stumble Normal Center Middle barrier", "Critical HitObstacle"},
     {}},
    {"bounce-only corner: two stumbles, no bounce",
     "barrier",
     "HitBarrier",
     "HitBounceOnly",
     kBarrier,
     20,
     0,
     -10,
     {-3.5f, 0, 0},
     1,
     kForward,
     {"Stumble Normal Center Lower barrier", "Stumble Normal LeftCorner Middle barrier"},
     {}},
    // Into a train's side (x 11..29, z 20..60: front zone below 35, rear zone above 45).
    {"side, middle zone: back to the old lane, side stumble",
     "train",
     "HitTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 40},
     1,
     kRightward,
     {"Stumble Normal Left Middle train"},
     {"Left"}},
    {"side, middle zone at its rear end",
     "train",
     "HitTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 44.5f},
     1,
     kRightward,
     {"Stumble Normal Left Middle train"},
     {"Left"}},
    {"side, rear zone: corner stumble only",
     "train",
     "HitTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 45.5f},
     1,
     kRightward,
     {"Stumble Normal LeftCorner Middle train"},
     {}},
    {"side, front zone once reached: a side hit",
     "train",
     "HitTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 20.5f},
     1,
     kRightward,
     {"Stumble Normal Left Middle train"},
     {"Left"}},
    {"side, front zone not yet reached: corner, bounce",
     "train",
     "HitTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 19.5f},
     1,
     kRightward,
     {"Stumble Normal LeftCorner Middle train"},
     {"Left"}},
    {"moving train's corner while changing lanes: fatal",
     "train",
     "HitMovingTrain",
     "Obstacle",
     kTrain,
     20,
     20,
     -10,
     {6, 0, 19.5f},
     1,
     kRightward,
     {"HitByTrain", "Critical MovingTrain", "Stumble Normal LeftCorner Middle train"},
     {}},
};

class CharacterObstacleTest : public CollisionsFixture {};

TEST_F(CharacterObstacleTest, TheTableByWhereTheRunnerMeetsTheObstacle) {
    if (!BaseClassifiesImpacts()) GTEST_SKIP() << "needs the base's impact classifiers";
    for (const ObstacleCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const bool lanes = BaseChangesLanes();
        AddObstacle(c.name, c.tag, c.layer, c.size, c.frontZ, c.middleX, c.bottomY);
        Place(c.feet);
        body().Move({0, -0.5f, 0});
        runner().trackMovement = c.trackMovement;
        Approach(c.step);
        EXPECT_EQ(events().lines, c.expected);
        if (lanes) {
            EXPECT_EQ(events().laneChanges, c.laneChanges);
        }
        EXPECT_EQ(game().dieCalls, 0);  // the run controller decides what a fatal hit means
    }
}

TEST_F(CharacterObstacleTest, ALowHitHopsEightHigh) {
    if (!BaseClassifiesImpacts()) GTEST_SKIP() << "needs the base's impact classifiers";
    AddObstacle("barrier", "HitBarrier", "Obstacle", kBarrier, 20, 0, 0);
    Approach(kForward);
    ASSERT_EQ(events().lines, Lines{"Stumble Normal Center Lower barrier"});
    EXPECT_FLOAT_EQ(runner().verticalSpeed, runner().CalculateJumpVerticalSpeed(8.0f));
}

TEST_F(CharacterObstacleTest, TheSecondStumbleOfABounceOnlyCornerFindsTheRunnerStumbling) {
    if (!BaseClassifiesImpacts()) GTEST_SKIP() << "needs the base's impact classifiers";
    AddObstacle("barrier", "HitBarrier", "HitBounceOnly", kBarrier, 20, 0, -10);
    Place({-3.5f, 0, 0});
    runner().trackMovement = 1;
    Approach(kForward);
    EXPECT_EQ(events().stumblingSeen, (std::vector<bool>{false, true}));
}

// The track's side walls push the runner back by a lane, quickly and without a stumble; during a flight
// they are obstacles like any other.
TEST_F(CharacterObstacleTest, SideWallsPushTheRunnerBackOntoTheTrack) {
    struct Case {
        const char* tag;
        float wallX;
        float step;
        const char* push;
    };
    for (const Case& c : {Case{"HitLeftBoundSide", -33.0f, -0.25f, "Right"},
                          Case{"HitRightBoundSide", 33.0f, 0.25f, "Left"}}) {
        SCOPED_TRACE(c.tag);
        TearDown();
        SetUp();
        const bool lanes = BaseChangesLanes();
        AddObstacle("wall", c.tag, "Obstacle", {2, 40, 400}, -50, c.wallX, -5);
        Place({c.wallX < 0 ? -20.0f : 20.0f, 0, 0});
        runner().trackIndex = runner().trackIndexTarget = c.wallX < 0 ? 0 : 2;
        runner().trackIndexPosition = static_cast<float>(runner().trackIndex);
        for (int i = 0; i < 60 && runner().lastHitTag.empty(); ++i) {
            body().Move({c.step, 0, 0});
            Sync();
            Frame();
        }
        EXPECT_EQ(runner().lastHitTag, c.tag);
        Frames(30);
        EXPECT_EQ(events().lines, Lines{});
        if (lanes) {
            EXPECT_EQ(events().laneChanges, Lines{c.push});
            EXPECT_EQ(runner().trackIndex, 1);
            EXPECT_FLOAT_EQ(runner().x, track().GetTrackX(1));
        }
    }
}

// In a race a solid hit dazes the runner instead of ending the run, and the obstacle is hidden.
TEST_F(CharacterObstacleTest, InARaceASolidHitDazesAndHidesTheObstacle) {
    auto* race = world().CreateGameObject("Race")->AddComponent<RecordingRaceManager>();
    game().SetGameManager(false);
    ASSERT_TRUE(game().IsInRaceGame());
    engine::GameObject* chunk = world().CreateGameObject("chunk");
    auto* piece = chunk->AddComponent<TrackPiece>();
    engine::BoxCollider& barrier = AddObstacle("barrier", "HitBarrier", "Obstacle", kBarrier, 20, 0, -10);
    barrier.transform()->SetParent(chunk->transform());

    for (int i = 0; i < 240 && !runner().ishaloing; ++i) {
        body().Move(kForward);
        Sync();
        Frame();
    }

    EXPECT_EQ(events().lines, Lines{});
    EXPECT_EQ(game().dieCalls, 0);
    EXPECT_EQ(race->handles,
              std::vector<PClient::SingleRaceHandleData::Type>{PClient::SingleRaceHandleData::Type::OnHalo});
    EXPECT_EQ(speed().calls, std::vector<std::string>{"ActivateHalo"});
    ASSERT_EQ(piece->hiddenObstacles.size(), 1u);
    EXPECT_EQ(piece->hiddenObstacles[0].first.get(), barrier.gameObject());
    EXPECT_TRUE(log().Contains("MatchIngameUI"));  // no race screen here: logged once, the rest goes on
    ASSERT_TRUE(runner().ishaloing);               // the base's halo: 3 s of game time
    Frames(170);
    EXPECT_TRUE(runner().ishaloing);
    Frames(20);
    EXPECT_FALSE(runner().ishaloing);
    EXPECT_EQ(speed().calls, (std::vector<std::string>{"ActivateHalo", "DeactivateHalo"}));
}

}  // namespace
}  // namespace CollisionsTesting
