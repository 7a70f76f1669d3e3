// Every laying of every shipped chunk leaves the runner a way through: a walk in 5-unit slices along the
// lanes, standing on "Default" surfaces (up ramps onto roofs), stopped by water and by "Obstacle" solids it
// can neither jump (top at most 8 above its feet) nor roll under (open below 10), changing at most one lane
// per 40 units, gets from every entry lane to the chunk's end.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/util/random.h"
#include "game/track/randomizer_one.h"
#include "game/track/randomizer_target.h"
#include "game/track/selector_offset.h"
#include "game/track/track_random.h"
#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

constexpr std::array<float, 3> kLaneX = {-20.0f, 0.0f, 20.0f};
constexpr float kSlice = 5.0f;
constexpr float kHalfWidth = 4.0f;       // the runner's half width across its lane
constexpr float kClimb = 3.5f;           // the most a slope rises in one slice
constexpr float kJumpable = 8.0f;        // an obstacle top at most this far above the feet is jumped
constexpr float kRollable = 10.0f;       // an obstacle starting at least this high is rolled under
constexpr int kSlicesPerLaneChange = 8;  // 40 units

class LaneWalk {
  public:
    // Reads what stands in each lane at each slice of the laid chunk.
    LaneWalk(const TrackPiece& piece, int obstacleLayer) : slices_(static_cast<int>(piece.zSize / kSlice)) {
        std::vector<engine::Bounds> water, solids;
        for (engine::Collider* c : piece.gameObject()->GetComponentsInChildren<engine::Collider>()) {
            if (!c->enabled() || c->gameObject()->layer() != obstacleLayer) continue;
            const std::string& tag = c->gameObject()->tag();
            if (c->isTrigger) {
                if (c->gameObject()->name() == "water") water.push_back(c->bounds());
            } else if (tag != "HitLeftBoundSide" && tag != "HitRightBoundSide") {
                solids.push_back(c->bounds());
            }
        }
        const float start = piece.transform()->position().z;
        for (int lane = 0; lane < 3; ++lane)
            for (int slice = 0; slice < slices_; ++slice) {
                const float x = kLaneX[static_cast<std::size_t>(lane)];
                const float z = start + kSlice * (static_cast<float>(slice) + 0.5f);
                Cell& cell = cells_[static_cast<std::size_t>(lane)].emplace_back();
                for (const engine::RaycastHit& hit :
                     engine::Physics::RaycastAll({x, 500.0f, z}, {0, -1, 0}, engine::Physics::kInfinity,
                                                 1 << 0, engine::QueryTriggers::Ignore))
                    cell.surfaces.push_back(hit.point.y);
                for (const engine::Bounds& b : water)
                    if (Across(b, x, z)) cell.waterTop = std::max(cell.waterTop, b.max().y);
                for (const engine::Bounds& b : solids)
                    if (Across(b, x, z)) cell.solids.emplace_back(b.min().y, b.max().y);
            }
    }

    // True when a runner entering in `lane` reaches the end.
    bool FromLane(int lane) const {
        std::vector<State> open = {{-1, lane, kSlicesPerLaneChange, 0.0f}};
        std::set<std::tuple<int, int, int, int>> seen;
        while (!open.empty()) {
            State s = open.back();
            open.pop_back();
            if (s.slice == slices_ - 1) return true;
            for (int move : {0, -1, 1}) {
                if (move != 0 && s.sinceChange < kSlicesPerLaneChange) continue;
                const int next = s.lane + move;
                if (next < 0 || next > 2) continue;
                std::optional<float> h = Step(next, s.slice + 1, s.height);
                if (!h) continue;
                State t{s.slice + 1, next, move != 0 ? 0 : std::min(s.sinceChange + 1, kSlicesPerLaneChange),
                        *h};
                if (seen.insert({t.slice, t.lane, t.sinceChange, static_cast<int>(std::lround(*h * 10))})
                        .second)
                    open.push_back(t);
            }
        }
        return false;
    }

  private:
    struct State {
        int slice;
        int lane;
        int sinceChange;
        float height;
    };
    struct Cell {
        std::vector<float> surfaces;                  // tops of "Default" solids, highest first
        float waterTop = -1e9f;                       // highest water under the lane
        std::vector<std::pair<float, float>> solids;  // bottom and top of each "Obstacle" solid
    };

    static bool Across(const engine::Bounds& b, float x, float z) {
        return b.max().x > x - kHalfWidth && b.min().x < x + kHalfWidth && b.max().z > z - kSlice / 2 &&
               b.min().z < z + kSlice / 2;
    }

    // The height the runner stands at in `lane` at `slice`, coming from `height`; none when it cannot go on.
    std::optional<float> Step(int lane, int slice, float height) const {
        const Cell& cell = cells_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(slice)];
        std::optional<float> ground;
        for (float y : cell.surfaces)
            if (y <= height + kClimb && (!ground || y > *ground)) ground = y;
        if (!ground) return std::nullopt;  // nothing to stand on: into the water
        if (cell.waterTop >= *ground - 0.5f) return std::nullopt;
        for (const auto& [bottom, top] : cell.solids) {
            const bool jumped = top <= *ground + kJumpable + 1e-3f;
            const bool rolled = bottom >= *ground + kRollable - 1e-3f;
            if (!jumped && !rolled) return std::nullopt;
        }
        return ground;
    }

    int slices_;
    std::array<std::vector<Cell>, 3> cells_;
};

using PassableLaneTest = PackagedTrackFixture;

// A chunk whose laying varies: something in it picks a variant or a lane.
bool Varies(const TrackPiece& piece) {
    engine::GameObject& root = *piece.gameObject();
    return !root.GetComponentsInChildren<RandomizerOne>(true).empty() ||
           !root.GetComponentsInChildren<RandomizerTarget>(true).empty() ||
           !root.GetComponentsInChildren<SelectorOffset>(true).empty();
}

TEST_F(PassableLaneTest, EveryLayingOfEveryChunkLeavesAWayThroughFromEveryLane) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    const int obstacle = engine::LayerMask::NameToLayer("Obstacle");
    const std::vector<TrackPiece*> all = Chunks();
    ASSERT_GT(all.size(), 50u);
    std::vector<TrackPiece*> varied;
    for (TrackPiece* piece : all)
        if (Varies(*piece)) varied.push_back(piece);
    ASSERT_GT(varied.size(), 30u);
    for (std::uint32_t seed = 1; seed <= 64; ++seed) {
        engine::RandomGenerator draws(seed);
        TrackRandom::SetSource(&draws);
        track->Restart();
        // The chunks laid one after another, each laying picking its variants and lanes afresh; a chunk
        // where nothing varies is laid the same way every time, so once is enough.
        const std::vector<TrackPiece*>& chunks = seed == 1 ? all : varied;
        std::vector<engine::Coroutine> layings;
        for (TrackPiece* piece : chunks)
            layings.push_back(
                track->StartCoroutine(track->LayTrackPieceAsync(engine::Ref<TrackPiece>(piece))));
        for (int frame = 0; frame < 1000; ++frame) {
            bool running = false;
            for (const engine::Coroutine& c : layings) running = running || c.running();
            if (!running) break;
            Frame();
        }
        Frame();  // the physics step takes in what the last frame switched on
        for (TrackPiece* piece : chunks) {
            LaneWalk walk(*piece, obstacle);
            for (int lane = 0; lane < 3; ++lane)
                EXPECT_TRUE(walk.FromLane(lane))
                    << piece->gameObject()->name() << " from lane " << lane << " with seed " << seed;
        }
        TrackRandom::SetSource(nullptr);
    }
}

}  // namespace
}  // namespace TrackContentTesting
