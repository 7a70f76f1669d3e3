// The autoplayer's reading of a chunk's colliders and the move it picks: a runner stepped forward at a
// fixed speed meets a small world of boxes laid like the track's obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/singletons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/run/autoplayer_plan.h"
#include "game/run/autoplayer_track_reader.h"
#include "game/track/track_piece.h"

namespace {

constexpr int kObstacleLayer = 17;  // any layer but "Default" holds obstacles
constexpr float kLaneX[3] = {-20.0f, 0.0f, 20.0f};
constexpr float kSpeed = 110.0f;
constexpr float kFrame = 1.0f / 60.0f;

class AutoplayerPlanTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Singletons::ResetAll(); }
    void TearDown() override {
        world_.reset();
        engine::Singletons::ResetAll();
    }

    // One chunk of 400 at z 0 with ground under all lanes, and what `build` adds.
    void MakeChunk(const std::function<void(engine::GameObject&)>& build) {
        engine::GameObject* root = world_->CreateUnderConstruction("Chunk", nullptr);
        Box(*root, "Ground", {0, -1, 200}, {60, 2, 400}, 0, "Untagged", false);
        build(*root);
        TrackPiece* piece = root->AddComponent<TrackPiece>();
        piece->zSize = 400.0f;
        piece->noRandom = true;
        world_->FinishConstruction(*root);
        pieces_.emplace_back(piece);
    }

    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec3 center,
                                   glm::vec3 size, int layer, const std::string& tag, bool trigger) {
        engine::GameObject* object = parent.world().CreateUnderConstruction(name, parent.transform());
        object->SetLayer(layer);
        object->SetTag(tag);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->center = center;
        box->size = size;
        box->isTrigger = trigger;
        return *object;
    }
    // The shipped barrier shapes: the solid body and the trigger that says how to pass it.
    static void JumpBarrier(engine::GameObject& root, int lane, float z) {
        const float x = kLaneX[lane];
        Box(root, "Body", {x, 4, z + 1}, {18, 8, 2}, kObstacleLayer, "HitBarrier", false);
        Box(root, "Pass", {x, 20, z + 1}, {16, 40, 8}, 0, "JumpBarrier", true);
    }
    static void RollBarrier(engine::GameObject& root, int lane, float z) {
        const float x = kLaneX[lane];
        Box(root, "Body", {x, 16, z + 1}, {18, 12, 2}, kObstacleLayer, "HitBarrier", false);
        Box(root, "Pass", {x, 10, z + 1}, {16, 20, 8}, 0, "RollBarrier", true);
    }
    static void Train(engine::GameObject& root, int lane, float z) {
        const float x = kLaneX[lane];
        Box(root, "Body", {x, 14.25f, z + 60}, {18, 28.5f, 120}, kObstacleLayer, "HitTrain", false);
        Box(root, "Roof", {x, 28.75f, z + 60}, {18, 0.5f, 120}, 0, "Untagged", false);
        Box(root, "Pass", {x, 45, z + 60}, {16, 32, 120}, 0, "JumpTrain", true);
    }

    struct Outcome {
        AutoplayerMove move = AutoplayerMove::None;
        int lanes = 0;
        float z = 0.0f;  // where the runner was when it chose
    };
    // Steps a runner in `lane` from z 0 forward at kSpeed until it picks a move or reaches `untilZ`.
    Outcome Run(int lane, float untilZ = 300.0f) {
        AutoplayerTrackReader reader(moves_);
        AutoplayerRunner runner;
        runner.speed = kSpeed;
        runner.lanePosition = static_cast<float>(lane);
        runner.targetLane = lane;
        for (float z = 0.0f; z < untilZ; z += kSpeed * kFrame) {
            runner.z = z;
            reader.Read(pieces_, z - 20.0f, z + 250.0f, lanes_);
            const AutoplayerChoice choice = ChooseAutoplayerMove(lanes_, runner, moves_);
            if (choice.move != AutoplayerMove::None) return {choice.move, choice.lanes, z};
        }
        return {AutoplayerMove::None, 0, untilZ};
    }

    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    std::vector<engine::Ref<TrackPiece>> pieces_;
    AutoplayerMoves moves_;
    AutoplayerLanes lanes_;
};

TEST_F(AutoplayerPlanTest, AClearLaneAsksForNothing) {
    MakeChunk([](engine::GameObject& root) {
        JumpBarrier(root, 0, 150);
        RollBarrier(root, 2, 150);
    });
    const Outcome outcome = Run(1);
    EXPECT_EQ(outcome.move, AutoplayerMove::None);
}

// The jump's flight at kSpeed: where its feet are above a height, as a distance after take-off.
struct Flight {
    float from, to;
};
Flight Above(float height, const AutoplayerMoves& moves) {
    const float rise = std::sqrt(2.0f * moves.gravity * moves.jumpHeight);
    const float t0 = (rise - std::sqrt(rise * rise - 2.0f * moves.gravity * height)) / moves.gravity;
    return {t0 * kSpeed, (2.0f * rise / moves.gravity - t0) * kSpeed};
}

TEST_F(AutoplayerPlanTest, ABarrierInTheLaneIsPassedTheWayItsTriggerSays) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> build;
        AutoplayerMove move;
    };
    const std::vector<Case> cases = {
        {"jump barrier", [](engine::GameObject& root) { JumpBarrier(root, 1, 150); }, AutoplayerMove::Jump},
        {"roll barrier", [](engine::GameObject& root) { RollBarrier(root, 1, 150); }, AutoplayerMove::Roll},
        // A box low enough to jump, but its trigger marks a train: only a lane change passes it.
        {"marked as a train",
         [](engine::GameObject& root) {
             Box(root, "Body", {0, 4, 151}, {18, 8, 2}, kObstacleLayer, "HitBarrier", false);
             Box(root, "Pass", {0, 20, 151}, {16, 40, 8}, 0, "JumpTrain", true);
         },
         AutoplayerMove::Left},
        // Without a trigger the shape decides.
        {"untagged low box",
         [](engine::GameObject& root) {
             Box(root, "Body", {0, 4, 151}, {18, 8, 2}, kObstacleLayer, "HitBarrier", false);
         },
         AutoplayerMove::Jump},
        {"untagged overhead box",
         [](engine::GameObject& root) {
             Box(root, "Body", {0, 16, 151}, {18, 12, 2}, kObstacleLayer, "HitBarrier", false);
         },
         AutoplayerMove::Roll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        world_ = std::make_unique<engine::World>();
        pieces_.clear();
        MakeChunk(c.build);
        const Outcome outcome = Run(1);
        ASSERT_EQ(outcome.move, c.move);
        const float start = outcome.z + kSpeed * moves_.reactionSeconds;  // where the move begins
        if (c.move == AutoplayerMove::Jump) {
            // Feet above the barrier's top (plus a margin) from before its front to after its back.
            const Flight above = Above(8.5f, moves_);
            EXPECT_LE(start + above.from, 150.0f - moves_.reach);
            EXPECT_GE(start + above.to, 152.0f + moves_.reach);
        } else if (c.move == AutoplayerMove::Roll) {
            EXPECT_LE(start, 150.0f - moves_.reach);
            EXPECT_GE(start + kSpeed * moves_.rollSeconds, 152.0f + moves_.reach);
        } else {
            // Changed early enough to be in the next lane before the box.
            EXPECT_LE(start + moves_.laneChangeLength, 150.0f - moves_.reach);
        }
    }
}

TEST_F(AutoplayerPlanTest, AClosedLaneSendsTheRunnerToAnOpenOne) {
    struct Case {
        const char* name;
        int lane;
        std::vector<int> trains;
        std::vector<int> jumps;
        AutoplayerMove move;
        int lanes;
    };
    const std::vector<Case> cases = {
        {"left open", 1, {1, 2}, {}, AutoplayerMove::Left, 1},
        {"right open", 1, {0, 1}, {}, AutoplayerMove::Right, 1},
        {"across two lanes", 0, {0, 1}, {}, AutoplayerMove::Right, 2},
        // Both neighbours open: one lane over, either side, never two.
        {"one lane at a time", 1, {1}, {}, AutoplayerMove::None, 1},
        // The lane beside holds a barrier to jump, the one beyond nothing: closed only counts.
        {"a barrier is no closed lane", 0, {0}, {1}, AutoplayerMove::Right, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        world_ = std::make_unique<engine::World>();
        pieces_.clear();
        MakeChunk([&](engine::GameObject& root) {
            for (int lane : c.trains) Train(root, lane, 150);
            for (int lane : c.jumps) JumpBarrier(root, lane, 150);
        });
        const Outcome outcome = Run(c.lane);
        if (c.move == AutoplayerMove::None) {
            EXPECT_TRUE(outcome.move == AutoplayerMove::Left || outcome.move == AutoplayerMove::Right);
        } else {
            EXPECT_EQ(outcome.move, c.move);
        }
        EXPECT_EQ(outcome.lanes, c.lanes);
        const float start = outcome.z + kSpeed * moves_.reactionSeconds;
        EXPECT_LE(start + static_cast<float>(c.lanes) * moves_.laneChangeLength, 150.0f - moves_.reach);
    }
}

TEST_F(AutoplayerPlanTest, WhatTheRunnerCannotMeetIsLeftOut) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> build;
    };
    const std::vector<Case> cases = {
        {"switched off with its variant",
         [](engine::GameObject& root) {
             engine::GameObject* variant = root.world().CreateUnderConstruction("Variant", root.transform());
             Train(*variant, 1, 150);
             variant->SetActive(false);
         }},
        {"hidden below the track",
         [](engine::GameObject& root) {
             engine::GameObject* hidden = root.world().CreateUnderConstruction("Hidden", root.transform());
             hidden->transform()->SetLocalPosition({0.0f, -1000.0f, 0.0f});
             Train(*hidden, 1, 150);
         }},
        {"a ramp up onto the roof",
         [](engine::GameObject& root) {
             Train(root, 1, 150);
             // A slope from the ground at z 90 up to the roof's height at 150, as the shipped ramps lie.
             const float angle = std::atan2(29.0f, 60.0f);
             engine::GameObject& ramp =
                 Box(root, "Ramp", {0, 0, 0}, {16, 1, std::hypot(60.0f, 29.0f)}, 0, "Untagged", false);
             ramp.transform()->SetLocalPosition(
                 {0, 14.5f - 0.5f * std::cos(angle), 90 + 30 + 0.5f * std::sin(angle)});
             ramp.transform()->SetLocalEulerAngles({-glm::degrees(angle), 0, 0});
         }},
        {"the track's side wall",
         [](engine::GameObject& root) {
             Box(root, "LeftWall", {-10, 3, 200}, {22, 6, 400}, kObstacleLayer, "HitLeftBoundSide", false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        world_ = std::make_unique<engine::World>();
        pieces_.clear();
        MakeChunk(c.build);
        EXPECT_EQ(Run(1).move, AutoplayerMove::None);
    }
}

TEST_F(AutoplayerPlanTest, WaterIsCrossedOnThePlank) {
    MakeChunk([](engine::GameObject& root) {
        // The ground of MakeChunk is replaced: ground up to 150 and from 200, water between, a plank in
        // lane 2.
        for (engine::Transform* child : root.transform()->children())
            if (child->gameObject()->name() == "Ground") child->gameObject()->SetActive(false);
        Box(root, "Before", {0, -1, 75}, {60, 2, 150}, 0, "Untagged", false);
        Box(root, "After", {0, -1, 300}, {60, 2, 200}, 0, "Untagged", false);
        Box(root, "water", {0, -16, 175}, {60, 30, 50}, kObstacleLayer, "FallIntoWater", true);
        Box(root, "Plank", {20, -0.5f, 175}, {12, 1, 50}, 0, "Untagged", false);
    });
    const Outcome outcome = Run(1);
    EXPECT_EQ(outcome.move, AutoplayerMove::Right);
    EXPECT_EQ(outcome.lanes, 1);
}

TEST_F(AutoplayerPlanTest, ALaneChangeInProgressIsLetEnd) {
    MakeChunk([](engine::GameObject& root) { Train(root, 1, 100); });
    AutoplayerTrackReader reader(moves_);
    reader.Read(pieces_, 0.0f, 300.0f, lanes_);
    AutoplayerRunner runner;
    runner.speed = kSpeed;
    runner.lanePosition = 1.4f;  // on its way from lane 1 to lane 2
    runner.targetLane = 2;
    EXPECT_EQ(ChooseAutoplayerMove(lanes_, runner, moves_).move, AutoplayerMove::None);
    runner.lanePosition = 1.0f;
    runner.targetLane = 1;
    EXPECT_NE(ChooseAutoplayerMove(lanes_, runner, moves_).move, AutoplayerMove::None);
}

// Coming down from a jump with a roll barrier ahead: the roll is asked for in the air (a dive) early enough
// to be under the board at its front, and not before the barrier the jump was for is behind.
TEST_F(AutoplayerPlanTest, InTheAirARollBarrierAheadIsMetWithADive) {
    MakeChunk([](engine::GameObject& root) {
        for (int lane = 0; lane < 3; ++lane) {  // full rows: no other lane helps
            JumpBarrier(root, lane, 110);
            RollBarrier(root, lane, 132);
        }
    });
    AutoplayerTrackReader reader(moves_);
    AutoplayerRunner runner;
    runner.speed = kSpeed;
    runner.lanePosition = 1.0f;
    runner.targetLane = 1;
    // A jump launched at z 30: its flight carries the runner over the jump barrier and lands too close to the
    // board to roll from the ground.
    const float rise = std::sqrt(2.0f * moves_.gravity * moves_.jumpHeight);
    for (float t = kFrame; t < 2.0f * rise / moves_.gravity; t += kFrame) {
        runner.z = 30.0f + kSpeed * t;
        runner.verticalSpeed = rise - moves_.gravity * t;
        runner.y = rise * t - 0.5f * moves_.gravity * t * t;
        runner.heightAboveGround = runner.y;
        reader.Read(pieces_, runner.z - 20.0f, runner.z + 250.0f, lanes_);
        const AutoplayerChoice choice = ChooseAutoplayerMove(lanes_, runner, moves_);
        if (choice.move == AutoplayerMove::None) continue;
        ASSERT_EQ(choice.move, AutoplayerMove::Roll) << "at z " << runner.z;
        // The dive starts a reaction later, once over the jump barrier; from there the feet are low enough
        // under the board (bottom 10, the rolling body 4 high) by its front, and the roll lasts past its
        // back.
        const float r = moves_.reactionSeconds;
        EXPECT_GE(runner.z + kSpeed * r, 112.0f + moves_.reach);
        float y = runner.y + runner.verticalSpeed * r - 0.5f * moves_.gravity * r * r;
        float speed = -rise;
        float z = runner.z + kSpeed * r;
        while (z < 132.0f - moves_.reach && y > 0.0f) {
            y += speed * kFrame;
            speed -= moves_.gravity * kFrame;
            z += kSpeed * kFrame;
        }
        EXPECT_LT(std::max(y, 0.0f) + moves_.rollingHeight, 10.0f);
        EXPECT_GE(runner.z + kSpeed * (r + moves_.rollSeconds), 134.0f + moves_.reach);
        return;
    }
    ADD_FAILURE() << "no roll in the air";
}

}  // namespace
