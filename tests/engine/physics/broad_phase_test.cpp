// The broad phase against plain checks of every entry: boxes small and long (in the fine and the coarse
// grid), huge ones, boxes moved and resized from one grid to the other, region and ray queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/broad_phase.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Aabb;
using engine::detail::BroadPhase;
using Slot = BroadPhase::Slot;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Where a ray enters the box (0 from inside), if it does within `maxDistance`.
std::optional<float> RayEnters(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               const Aabb& box) {
    float t0 = 0, t1 = maxDistance;
    for (int k = 0; k < 3; ++k) {
        if (direction[k] == 0) {
            if (origin[k] < box.min[k] || origin[k] > box.max[k]) return std::nullopt;
            continue;
        }
        float a = (box.min[k] - origin[k]) / direction[k], b = (box.max[k] - origin[k]) / direction[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return std::nullopt;
    return t0;
}

// The grid and the same boxes in a plain list.
class BroadPhaseModel {
  public:
    void Put(Slot slot, const Aabb& box) {
        if (slot >= boxes_.size()) boxes_.resize(slot + 1);
        if (boxes_[slot])
            grid.Update(slot, box);
        else
            grid.Insert(slot, box);
        boxes_[slot] = box;
    }
    void Remove(Slot slot) {
        grid.Remove(slot);
        boxes_[slot].reset();
    }
    bool Has(Slot slot) const { return slot < boxes_.size() && boxes_[slot].has_value(); }
    const Aabb& Box(Slot slot) const { return *boxes_[slot]; }

    void ExpectQueryMatches(const Aabb& region, const char* what) {
        std::vector<Slot> visited;
        grid.Query(region, [&](Slot s) { visited.push_back(s); });
        std::vector<Slot> expected;
        for (Slot s = 0; s < boxes_.size(); ++s)
            if (boxes_[s] && boxes_[s]->Intersects(region)) expected.push_back(s);
        const std::size_t visits = visited.size();
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(std::unique(visited.begin(), visited.end()), visited.end()) << what << ": visited twice";
        EXPECT_EQ(visited.size(), visits);
        EXPECT_EQ(visited, expected) << what;
    }

    void ExpectRayMatches(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          const char* what) {
        // Closest hit: each visit cuts the ray short at its hit.
        float best = maxDistance;
        std::optional<Slot> bestSlot;
        grid.QueryRay(origin, direction, maxDistance, [&](Slot s) {
            EXPECT_TRUE(Has(s)) << what;
            const auto d = RayEnters(origin, direction, best, Box(s));
            if (d && (!bestSlot || *d < best || (*d == best && s < *bestSlot))) {
                best = *d;
                bestSlot = s;
            }
            return best;
        });
        // Every hit, the whole way.
        std::vector<Slot> visited;
        grid.QueryRay(origin, direction, maxDistance, [&](Slot s) {
            visited.push_back(s);
            return maxDistance;
        });
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(std::unique(visited.begin(), visited.end()), visited.end()) << what << ": visited twice";

        float plainBest = maxDistance;
        std::optional<Slot> plainSlot;
        for (Slot s = 0; s < boxes_.size(); ++s) {
            if (!boxes_[s]) continue;
            const auto d = RayEnters(origin, direction, maxDistance, *boxes_[s]);
            if (!d) continue;
            EXPECT_TRUE(std::binary_search(visited.begin(), visited.end(), s)) << what << ": missed " << s;
            if (!plainSlot || *d < plainBest || (*d == plainBest && s < *plainSlot)) {
                plainBest = *d;
                plainSlot = s;
            }
        }
        EXPECT_EQ(bestSlot, plainSlot) << what;
        if (bestSlot && plainSlot) {
            EXPECT_EQ(best, plainBest) << what;
        }
    }

    BroadPhase grid;

  private:
    std::vector<std::optional<Aabb>> boxes_;
};

// A box of one of the kinds the track has: small parts, trains, a chunk's floors and walls (too long for
// the fine cells), and a huge floor beyond the coarse ones; about the track, across the lines of both grids,
// or parked below it.
Aabb RandomBox(std::mt19937& random) {
    auto uniform = [&random](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    glm::vec3 size;
    if (kind < 4)
        size = {uniform(0.5f, 30), uniform(0.5f, 30), uniform(0.5f, 30)};
    else if (kind < 6)
        size = {uniform(4, 20), uniform(4, 100), uniform(60, 600)};
    else if (kind < 9)
        size = {uniform(2, 60), uniform(1, 12), uniform(500, 4000)};
    else
        size = {uniform(10, 100), uniform(1, 40), uniform(80000, 200000)};
    const bool parked = std::uniform_int_distribution<int>(0, 2)(random) == 0;
    const glm::vec3 at = {uniform(-30, 30), parked ? uniform(-1010, -990) : uniform(-300, 300),
                          uniform(-3000, 30000)};
    return {at - size / 2.0f, at + size / 2.0f};
}

glm::vec3 RandomDirection(std::mt19937& random) {
    auto uniform = [&random](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            return {0, -1, 0};
        case 1:
            return {0, 0, uniform(0, 1) < 0.5f ? 1.0f : -1.0f};
        case 2:
            return {1, 0, 0};
        default: {
            const glm::vec3 d = {uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            return length > 1e-3f ? d / length : glm::vec3(0, -1, 0);
        }
    }
}

TEST(BroadPhaseTest, QueriesMatchAPlainCheckOfEveryEntry) {
    std::mt19937 random(12345);
    auto uniform = [&random](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    BroadPhaseModel model;
    constexpr Slot kSlots = 240;
    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 40; ++change) {
            const Slot slot = std::uniform_int_distribution<Slot>(0, kSlots - 1)(random);
            const int what = std::uniform_int_distribution<int>(0, 9)(random);
            if (what == 0 && model.Has(slot)) {
                model.Remove(slot);
            } else if (what < 5 && model.Has(slot)) {
                // Moved along and up or down (a chunk laid from where it was parked), or stretched or shrunk
                // on one axis, from one grid to the other.
                Aabb box = model.Box(slot);
                if (what < 3) {
                    const glm::vec3 by = {0, uniform(-1000, 1000), uniform(-5000, 5000)};
                    box = {box.min + by, box.max + by};
                } else {
                    const int axis = std::uniform_int_distribution<int>(1, 2)(random);
                    box.max[axis] = box.min[axis] + (box.max[axis] - box.min[axis]) * uniform(0.05f, 20);
                }
                model.Put(slot, box);
            } else {
                model.Put(slot, RandomBox(random));
            }
        }
        for (int query = 0; query < 20; ++query) {
            const glm::vec3 at = {uniform(-40, 40),
                                  query % 4 == 0 ? uniform(-1010, -990) : uniform(-320, 320),
                                  uniform(-3000, 30000)};
            const glm::vec3 half = query % 7 == 0 ? glm::vec3(40, 400, 3000)
                                                  : glm::vec3(uniform(0, 8), uniform(0, 20), uniform(0, 40));
            model.ExpectQueryMatches({at - half, at + half}, "region");
            const float reach = query % 3 == 0 ? kInf : uniform(0, 3000);
            model.ExpectRayMatches(at, RandomDirection(random), reach, "ray");
        }
    }
}

TEST(BroadPhaseTest, AHitInEitherGridCutsTheRayShort) {
    // Straight down with no limit onto what lies on the track, over cells crowded by parked chunks: a long
    // floor (coarse) over parked parts (fine), and a small part (fine) over parked floors (coarse).
    struct Case {
        const char* name;
        glm::vec3 onTrackSize;
        glm::vec3 parkedSize;
    };
    const std::vector<Case> cases = {
        {"a long floor over parked parts", {60, 2, 2000}, {4, 4, 4}},
        {"a part over parked floors", {4, 4, 4}, {60, 2, 2000}},
    };
    for (const Case& c : cases) {
        BroadPhase grid;
        std::vector<Aabb> boxes = {
            {glm::vec3(0, -1, 0) - c.onTrackSize / 2.0f, glm::vec3(0, -1, 0) + c.onTrackSize / 2.0f}};
        for (int i = 1; i <= 30; ++i) {
            const glm::vec3 at = {0, -1000, static_cast<float>(i)};
            boxes.push_back({at - c.parkedSize / 2.0f, at + c.parkedSize / 2.0f});
        }
        for (Slot s = 0; s < boxes.size(); ++s) grid.Insert(s, boxes[s]);
        const glm::vec3 origin = {0, 10, 0}, down = {0, -1, 0};
        std::vector<Slot> visited;
        float limit = kInf;
        grid.QueryRay(origin, down, kInf, [&](Slot s) {
            visited.push_back(s);
            if (const auto d = RayEnters(origin, down, limit, boxes[s])) limit = *d;
            return limit;
        });
        EXPECT_EQ(visited, (std::vector<Slot>{0})) << c.name;
    }
}

TEST(BroadPhaseTest, GroupsGivenRoomAreLaidAnywhereWithoutAllocating) {
    // A chunk's boxes, parked, then laid as one off the grids' lines: parts of every size, or parts as long
    // as to sit in one grid where they are parked and in the other where they are laid (2 or 3 fine cells
    // high, 12 long: 24 or 36 cells).
    std::mt19937 random(777);
    auto uniform = [&random](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    auto box = [](const glm::vec3& min, const glm::vec3& size) { return Aabb{min, min + size}; };
    struct Case {
        const char* name;
        std::function<Aabb(int)> parked;
        std::function<glm::vec3()> by;
    };
    const std::vector<Case> cases = {
        {"parts of every size",
         [&](int i) {
             const glm::vec3 min = {0, -1010 + uniform(0, 20), uniform(0, 2000)};
             switch (i % 4) {
                 case 0:
                     return box(min, {4, uniform(1, 40), uniform(1, 40)});
                 case 1:
                     return box(min, {4, uniform(40, 60), uniform(360, 400)});
                 case 2:
                     return box(min, {60, 2, 2000});
                 default:
                     return box(min, {4, 6, uniform(100, 900)});
             }
         },
         [&] { return glm::vec3(0, 1000 + uniform(-200, 200), 5000 + uniform(0, 20000)); }},
        {"parts leaving the coarse grid for the fine one",
         [&](int i) {
             return box({0, -1025, 1000.0f * static_cast<float>(i) + uniform(0, 32)}, {4, 50, 380});
         },
         [&] { return glm::vec3(0, 1029, 50000 + uniform(0, 256)); }},
        {"parts leaving the fine grid for the coarse one",
         [&](int i) {
             return box({0, -1020, 1000.0f * static_cast<float>(i) + uniform(0, 32)}, {4, 50, 380});
         },
         [&] { return glm::vec3(0, 980, 50000 + uniform(0, 256)); }},
    };
    for (const Case& c : cases) {
        for (int lay = 0; lay < 20; ++lay) {
            BroadPhase grid;
            std::vector<Aabb> boxes;
            for (int i = 0; i < 30; ++i) boxes.push_back(c.parked(i));
            for (Slot s = 0; s < boxes.size(); ++s) grid.Insert(s, boxes[s]);
            // Boxes elsewhere, in use before the room is made.
            grid.Insert(100, {{0, 0, 150000}, {4, 4, 152000}});
            grid.Insert(101, {{0, 0, 160000}, {4, 4, 160010}});
            const BroadPhase::Room room = grid.RoomFor(boxes);
            grid.ReserveCells(grid.cellsInUse() + room.cells, room.entries);
            const std::size_t capacity = grid.cellCapacity();
            const glm::vec3 by = c.by();
            test_support::AllocationCounter allocations;
            for (Slot s = 0; s < boxes.size(); ++s) grid.Update(s, {boxes[s].min + by, boxes[s].max + by});
            EXPECT_EQ(allocations.count(), 0u) << c.name << " " << lay;
            EXPECT_EQ(grid.cellCapacity(), capacity) << c.name << " " << lay;
        }
    }
}

}  // namespace
