// The autoplayer's reading and choices on the shipped track: a stand-in runner that moves by the run's rules
// (lanes 30 long at its speed, jumps 20 high, rolls of 0.6 s 4 high, gravity 200, each move starting a few
// frames after the choice, as a swipe does) runs the speed ramp from 110 to 220 with the planner choosing,
// and its body meets no obstacle, bush or water on the way through the easy and the middle chunks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/util/random.h"
#include "game/progression/upgrades.h"
#include "game/run/autoplayer_plan.h"
#include "game/run/autoplayer_track_reader.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/track/track_random.h"
#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

// Moves a simulated runner along the track for up to 90 simulated seconds at 60 frames a second,
// once for each of three seeds. A frame lays track around the runner, steps the world, moves the
// runner, then tests its body as a capsule against the obstacle layer. When no asked move is
// waiting, the reader turns the laid pieces into lane obstacles, the planner picks a move from
// them and the runner's state, and the runner queues it to take effect some frames later. Runner,
// reader and planner are given the same move values, so what is planned and how the body moves
// rest on the same numbers.
constexpr float kStep = 1.0f / 60.0f;
// The ramp covers 8000 in about 51 seconds, at a speed near 204 by then, so 90 seconds leaves
// ample room and the limit only ends a run that makes no headway.
constexpr int kFrames = 60 * 90;
// How far the runner gets without meeting anything: past the middle chunks, at speeds up to about 200.
constexpr float kClearDistance = 8000.0f;
constexpr int kDelayFrames = 2;  // a swipe is read on its first move, two frames after it is made
constexpr float kStandingHeight = 14.0f;
constexpr float kRollingHeight = 4.0f;
constexpr float kRadius = 2.5f;
constexpr float kClimb = 3.5f;

class StandInRunner {
  public:
    explicit StandInRunner(const AutoplayerMoves& moves) : moves_(moves) {}

    float z = 0.0f;
    float y = 0.0f;
    float speed = 110.0f;
    float lanePosition = 1.0f;
    int lane = 1;   // where it heads now
    int asked = 1;  // where it will head once the asked moves are read
    float rollUntil = -1.0f;
    float time = 0.0f;

    float x() const {
        const float spacing = moves_.laneX[1] - moves_.laneX[0];
        return moves_.laneX[0] + lanePosition * spacing;
    }
    bool rolling() const { return time < rollUntil; }
    // The test asks for nothing new while this is true, so the queue holds the steps of one choice
    // at a time.
    bool Busy() const { return !pending_.empty(); }

    void Ask(AutoplayerMove move, int lanes) {
        // A two-lane change becomes two moves: asked at frame 10, they are read at frames 12 and
        // 14. The lower bound of one lets a jump or roll through even if its lane count is 0.
        for (int i = 0; i < std::max(lanes, 1); ++i)
            pending_.push_back({move, frame_ + kDelayFrames * (i + 1)});
        // The goal changes at once while `lane` waits for the queue. Both are held to 0..2, so
        // they agree again when the queue is empty.
        if (move == AutoplayerMove::Left) asked = std::max(0, asked - lanes);
        if (move == AutoplayerMove::Right) asked = std::min(2, asked + lanes);
    }

    // One frame: the moves now read, the lane change, gravity on the surface below, the step forward.
    void Step() {
        ++frame_;
        time += kStep;
        // Due frames rise along the queue, so looking at the front is enough.
        while (!pending_.empty() && pending_.front().frame <= frame_) {
            const AutoplayerMove move = pending_.front().move;
            pending_.pop_front();
            if (move == AutoplayerMove::Jump && grounded_) {
                // Take-off speed for a given height is the root of 2 * gravity * height: with
                // gravity 200 and height 20 it is about 89.44.
                verticalSpeed_ = std::sqrt(2.0f * moves_.gravity * moves_.jumpHeight);
                grounded_ = false;
            } else if (move == AutoplayerMove::Jump && verticalSpeed_ < 0.0f) {
                // Only a jump read while falling is kept; one read on the way up matches no branch
                // and is dropped.
                inAirJump_ = true;  // made on landing
            } else if (move == AutoplayerMove::Roll) {
                rollUntil = time + moves_.rollSeconds;
                // A roll in the air throws the body down at the speed a 20 high jump takes off
                // with, which brings it from 20 up to the ground in about 0.19 s. Taking the
                // minimum keeps a faster fall as it is.
                if (!grounded_) verticalSpeed_ = std::min(verticalSpeed_, -89.44f);
            } else if (move == AutoplayerMove::Left) {
                lane = std::max(0, lane - 1);
            } else if (move == AutoplayerMove::Right) {
                lane = std::min(2, lane + 1);
            }
        }
        // A lane change takes a fixed forward distance, not a fixed time: at speed 110 and length
        // 30 this is about 0.061 lanes a frame, or some 0.27 s a lane.
        const float laneStep = speed / moves_.laneChangeLength * kStep;
        const float target = static_cast<float>(lane);
        lanePosition = lanePosition < target ? std::min(target, lanePosition + laneStep)
                                             : std::max(target, lanePosition - laneStep);
        z += speed * kStep;
        // Gravity also pulls a standing runner, about 0.06 in a frame, and the ground check below
        // puts it back. Running off an edge therefore turns into a fall without a case of its own.
        verticalSpeed_ -= moves_.gravity * kStep;
        y += verticalSpeed_ * kStep;
        // The ray starts 3.5 above the body or the last surface, whichever is higher. A ramp or
        // step rising less than that is climbed, while a top 10 high is missed by a runner on the
        // bed. Using the last surface too keeps this frame's drop from lowering the start.
        const float ground = GroundAt(std::max(y, lastGround_) + kClimb);
        if (y <= ground) {
            y = ground;
            verticalSpeed_ = 0.0f;
            grounded_ = true;
            if (inAirJump_) {
                verticalSpeed_ = std::sqrt(2.0f * moves_.gravity * moves_.jumpHeight);
                grounded_ = false;
                inAirJump_ = false;
            }
        } else {
            // A gap under 0.05 still counts as standing. The first frame of a jump rises about
            // 1.4, so it is not mistaken for it.
            grounded_ = y - ground < 0.05f;
        }
        lastGround_ = ground;
    }
    float heightAboveGround() const { return y - lastGround_; }
    float verticalSpeed() const { return verticalSpeed_; }

  private:
    struct Pending {
        AutoplayerMove move;
        int frame;
    };
    float GroundAt(float fromY) const {
        engine::RaycastHit hit;
        // Only solid colliders on layer 0 carry the runner; obstacles and triggers such as water
        // do not.
        if (engine::Physics::Raycast({x(), fromY, z}, {0, -1, 0}, hit, engine::Physics::kInfinity, 1 << 0,
                                     engine::QueryTriggers::Ignore))
            return hit.point.y;
        // With nothing below, the surface is put out of reach: the runner keeps falling until the
        // test's height check ends the run.
        return -1.0e9f;
    }

    AutoplayerMoves moves_;
    std::deque<Pending> pending_;
    int frame_ = 0;
    float verticalSpeed_ = 0.0f;
    float lastGround_ = 0.0f;
    bool grounded_ = true;
    bool inAirJump_ = false;
};

// What the body met: each obstacle collider near it, with its chunk, name, tag and box.
std::string Met(const glm::vec3& feet, const glm::vec3& head, int layer) {
    std::string out;
    // The sphere is wider than the body, so the report also lists neighbours that were not
    // touched.
    for (engine::Collider* c : engine::Physics::OverlapSphere((feet + head) * 0.5f, 12.0f, 1 << layer)) {
        const engine::Aabb b = c->aabb();
        // Climbs to the object one level below the topmost parent, whose name is then reported as
        // the chunk.
        const engine::GameObject* chunk = c->gameObject();
        while (chunk->parentObject() && chunk->parentObject()->parentObject()) chunk = chunk->parentObject();
        out += "\n  " + chunk->name() + "/" + c->gameObject()->name() + " [" + c->gameObject()->tag() +
               "] x " + std::to_string(b.min.x) + ".." + std::to_string(b.max.x) + " y " +
               std::to_string(b.min.y) + ".." + std::to_string(b.max.y) + " z " + std::to_string(b.min.z) +
               ".." + std::to_string(b.max.z);
    }
    return out;
}

class AutoplayerPackagedRunTest : public PackagedTrackFixture,
                                  public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(AutoplayerPackagedRunTest, TheRunnerMeetsNothingOnTheSpeedRamp) {
    engine::RandomGenerator draws(GetParam());
    TrackRandom::SetSource(&draws);
    ASSERT_TRUE(Upgrades::LoadFile());
    world().CreateGameObject("Game")->AddComponent<Game>();
    world().CreateGameObject("Flypack")->AddComponent<Flypack>();
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    track->Restart();
    const int obstacles = engine::LayerMask::NameToLayer("Obstacle");
    ASSERT_GE(obstacles, 0);

    AutoplayerMoves moves;
    AutoplayerTrackReader reader(moves);
    reader.Learn(Chunks());
    AutoplayerLanes lanes;
    StandInRunner runner(moves);
    int jumps = 0, rolls = 0, laneChanges = 0;
    for (int frame = 0; frame < kFrames && runner.z < kClearDistance; ++frame) {
        // The speed follows the runner's own clock: 165 after 30 seconds, and 220 from 60 seconds
        // on.
        runner.speed = 110.0f + 110.0f * std::min(runner.time / 60.0f, 1.0f);
        // Laying and the world step come before the runner's move, so its ground ray and the
        // capsule check meet the track as it stands in this frame.
        track->LayTrackPieces(runner.z);
        world().Step(kStep);
        runner.Step();

        const float x = runner.x();
        const float height = runner.rolling() ? kRollingHeight : kStandingHeight;
        // A capsule cannot be thinner than its two end balls: standing keeps radius 2.5, while
        // rolling at height 4 brings it down to 2, almost a single ball.
        const float radius = std::min(kRadius, height * 0.5f);
        // The 0.05 lift keeps the capsule off the surface the runner stands on.
        const glm::vec3 feet{x, runner.y + radius + 0.05f, runner.z};
        const glm::vec3 head{x, runner.y + height - radius, runner.z};
        ASSERT_FALSE(engine::Physics::CheckCapsule(feet, head, radius, 1 << obstacles))
            << "met an obstacle at z " << runner.z << ", x " << x << ", y " << runner.y << ", speed "
            << runner.speed << " after " << jumps << " jumps, " << rolls << " rolls, " << laneChanges
            << " lane changes" << Met(feet, head, obstacles);
        ASSERT_GT(runner.y, -2.0f) << "fell at z " << runner.z << ", x " << x;

        if (runner.Busy()) continue;
        const float ahead = std::max(moves.lookAheadMin, runner.speed * moves.lookAheadSeconds);
        // The window starts 20 behind the runner, so what it is still passing counts, and reaches
        // 60 beyond the look-ahead.
        reader.Read(track->ActiveTrackPieces(), runner.z - 20.0f, runner.z + ahead + 60.0f, lanes);
        AutoplayerRunner state;
        state.z = runner.z;
        state.y = runner.y;
        state.speed = runner.speed;
        state.lanePosition = runner.lanePosition;
        state.targetLane = runner.asked;
        state.heightAboveGround = runner.heightAboveGround();
        state.verticalSpeed = runner.verticalSpeed();
        for (int i = 0; i < 3; ++i) {
            const float below = reader.SurfaceBelow(i, runner.z, runner.y + 1.0f);
            // A lane with no surface below gives a value that is not finite; the runner's own
            // height stands in for it so the planner gets a usable number.
            state.laneGround[static_cast<std::size_t>(i)] = std::isfinite(below) ? below : runner.y;
        }
        // The rest of the roll as distance: 0.3 s left at speed 150 ends it 45 ahead. When not
        // rolling, the end is put far behind the runner.
        state.rollEndZ =
            runner.rolling() ? runner.z + (runner.rollUntil - runner.time) * runner.speed : -1.0e9f;
        const AutoplayerChoice choice = ChooseAutoplayerMove(lanes, state, moves);
        // Setting APDBG to a distance prints the choices and the lanes read over the 200 units
        // after it; setting APDBG2 as well lists the colliders within 60 ahead and 5 either side
        // of the centre.
        if (getenv("APDBG") && runner.z > std::atof(getenv("APDBG")) &&
            runner.z < std::atof(getenv("APDBG")) + 200) {
            std::printf("z %.1f lp %.2f tgt %d h %.2f move %d\n", runner.z, runner.lanePosition, runner.asked,
                        state.heightAboveGround, int(choice.move));
            if (getenv("APDBG2"))
                for (const auto& piece : track->ActiveTrackPieces())
                    for (engine::Collider* c :
                         piece->gameObject()->GetComponentsInChildren<engine::Collider>()) {
                        auto b = c->aabb();
                        if (b.max.z > runner.z && b.min.z < runner.z + 60 && b.min.x < 5 && b.max.x > -5)
                            std::printf("  C %s/%s [%s] L%d T%d en%d y %.1f..%.1f z %.1f..%.1f\n",
                                        piece->gameObject()->name().c_str(), c->gameObject()->name().c_str(),
                                        c->gameObject()->tag().c_str(), c->gameObject()->layer(),
                                        int(c->isTrigger), int(c->isActiveAndEnabled()), b.min.y, b.max.y,
                                        b.min.z, b.max.z);
                    }
            for (int l = 0; l < 3; ++l)
                for (auto& o : lanes.lanes[l])
                    std::printf("   L%d %.1f..%.1f h %.1f pass %d land %d\n", l, o.zMin, o.zMax, o.height,
                                int(o.pass), int(o.landable));
        }
        if (choice.move == AutoplayerMove::None) continue;
        runner.Ask(choice.move, choice.lanes);
        jumps += choice.move == AutoplayerMove::Jump;
        rolls += choice.move == AutoplayerMove::Roll;
        laneChanges +=
            choice.move == AutoplayerMove::Left || choice.move == AutoplayerMove::Right ? choice.lanes : 0;
    }
    // The loop also ends when its frames run out, so the distance needs its own check. The counts
    // then make sure the way was cleared by using each kind of move.
    EXPECT_GE(runner.z, kClearDistance);
    EXPECT_GT(jumps, 0);
    EXPECT_GT(rolls, 0);
    EXPECT_GT(laneChanges, 0);
    TrackRandom::SetSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayerPackagedRunTest, ::testing::Values(1u, 7u, 42u));

}  // namespace
}  // namespace TrackContentTesting
