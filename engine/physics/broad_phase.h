#pragma once
// Broad phase: a sparse grid over the track's height and length (y and z). Each collider sits in the cells
// its bounds cover, so a query near the runner looks at a handful of cells and colliders parked far below
// the track or left far behind are never visited. The lanes' width (x) is small, so it is not divided.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/aabb.h"

namespace engine::detail {

class BroadPhase {
  public:
    using Slot = std::uint32_t;
    static constexpr float kCellSize = 32.0f;
    // A collider covering more cells than this (a huge floor) is kept in one list that every query visits.
    static constexpr int kMaxCellsPerEntry = 256;
    // A ray crossing more cells than this (toward something parked absurdly far) checks every entry instead.
    static constexpr std::int64_t kMaxRayCells = 4096;

    void Insert(Slot slot, const Aabb& bounds);
    void Update(Slot slot, const Aabb& bounds);
    void Remove(Slot slot);
    bool Contains(Slot slot) const { return slot < entries_.size() && entries_[slot].inserted; }
    // Room for boxes of the given bounds to be moved together anywhere: the distinct cells they cover and
    // how many entries they make in them, each box counted one cell longer on both gridded axes (moved off
    // the grid's lines, a box spans one more cell). Boxes too large for the grid count none.
    struct Room {
        std::size_t cells = 0;
        std::size_t entries = 0;
    };
    Room RoomFor(const std::vector<Aabb>& bounds) const;
    // Makes spare cells until the grid holds `cells` cells, in use or spare, and enough spare blocks for
    // every spare cell to take a block and for `entries` more entries in new cells besides.
    void ReserveCells(std::size_t cells, std::size_t entries = 0);
    // Room for entries in slots below `slots`.
    void ReserveSlots(std::size_t slots) { entries_.reserve(slots); }
    std::size_t cellCapacity() const { return cells_.size() + spareCells_.size(); }
    std::size_t cellsInUse() const { return cells_.size(); }
    std::size_t spareBlocks() const { return spareBlocks_; }

    // Calls visit(slot) once for each entry whose bounds meet `region`.
    template <class Visit>
    void Query(const Aabb& region, Visit&& visit);

    // Calls visit(slot) for entries whose cells the ray crosses, nearest cells first, up to `maxDistance`.
    // visit returns the distance beyond which nothing more is wanted (a closest-hit search shrinks it).
    template <class Visit>
    void QueryRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Visit&& visit);

  private:
    struct Range {
        int y0 = 0, y1 = -1, z0 = 0, z1 = -1;
        bool oversized = false;
        bool operator==(const Range&) const = default;
    };
    struct Entry {
        Aabb bounds;
        Range range;
        std::uint32_t mark = 0;
        bool inserted = false;
    };
    // A cell's entries sit in a chain of blocks from one shared store, in the order a vector would keep
    // them (appended at the end; one taken out is replaced by the last): the store is the grid's only
    // growing buffer, and a cell crowded by coins parked below the track takes blocks another cell let go
    // of, where a list of its own would have to grow.
    using BlockIndex = std::uint32_t;
    static constexpr BlockIndex kNoBlock = std::numeric_limits<BlockIndex>::max();
    static constexpr std::uint32_t kBlockSlots = 13;  // with its links, one cache line
    struct Block {
        Slot slots[kBlockSlots];
        std::uint32_t count = 0;
        BlockIndex next = kNoBlock;
        BlockIndex previous = kNoBlock;
    };
    struct Cell {
        BlockIndex first = kNoBlock;
        BlockIndex last = kNoBlock;
    };

    static int CellOf(float v);
    static std::uint64_t Key(int y, int z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32) |
               static_cast<std::uint32_t>(z);
    }
    Range RangeOf(const Aabb& b) const;
    void Link(Slot slot, const Range& range);
    void Unlink(Slot slot, const Range& range);
    bool Mark(Slot slot) {
        Entry& e = entries_[slot];
        if (e.mark == stamp_) return false;
        e.mark = stamp_;
        return true;
    }
    void NextStamp();
    template <class Visit>
    float VisitCell(int y, int z, float limit, Visit& visit);
    template <class Visit>
    void VisitEntries(const Cell& cell, Visit&& visit) const;

    using CellMap = std::unordered_map<std::uint64_t, Cell>;
    // The cell, made (from a spare one if any) when the cell is new.
    Cell& CellAt(std::uint64_t key);
    void MakeSpareCells(std::size_t count);
    void Append(Cell& cell, Slot slot);
    // Where `slot` sits among the block's used places, or -1. The whole block is compared at once: a head
    // start moves colliders out of cells crowded by parked chunks, dozens of blocks long, where a search
    // stopping at the first match compared one place at a time.
    static int FindIn(const Block& block, Slot slot) {
        std::uint32_t hits = 0;
#if defined(__SSE2__)
        static_assert(sizeof(Block) == 64 && offsetof(Block, slots) == 0);
        // Sixteen lanes: the places, then the count and the links, masked off below with the unused places.
        const __m128i key = _mm_set1_epi32(static_cast<int>(slot));
        const auto* lanes = reinterpret_cast<const __m128i*>(&block);
        const __m128i low = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(lanes), key),
                                            _mm_cmpeq_epi32(_mm_loadu_si128(lanes + 1), key));
        const __m128i high = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(lanes + 2), key),
                                             _mm_cmpeq_epi32(_mm_loadu_si128(lanes + 3), key));
        hits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
#else
        for (std::uint32_t i = 0; i < kBlockSlots; ++i)
            hits |= static_cast<std::uint32_t>(block.slots[i] == slot) << i;
#endif
        hits &= (1u << block.count) - 1;
        return hits ? std::countr_zero(hits) : -1;
    }
    // Takes `slot` out of the cell; false when it was not there. An emptied cell keeps no block.
    bool Drop(Cell& cell, Slot slot);
    BlockIndex TakeBlock();
    void GiveBack(BlockIndex block);
    void MakeSpareBlocks(std::size_t count);

    std::vector<Entry> entries_;
    CellMap cells_;
    // Cells emptied behind the runner, kept for the cells ahead: a run keeps opening and closing cells, and
    // would allocate a map node for each one.
    std::vector<CellMap::node_type> spareCells_;
    std::vector<Block> blocks_;
    BlockIndex freeBlock_ = kNoBlock;  // the spare blocks, chained through `next`
    std::size_t spareBlocks_ = 0;
    std::vector<Slot> oversized_;
    // Cells ever used: an endless ray stops at their edge.
    int minY_ = 0, maxY_ = -1, minZ_ = 0, maxZ_ = -1;
    std::uint32_t stamp_ = 0;
};

template <class Visit>
void BroadPhase::VisitEntries(const Cell& cell, Visit&& visit) const {
    // Indexed afresh: the visitor does not change the grid, but keep it robust to the store growing.
    for (BlockIndex b = cell.first; b != kNoBlock; b = blocks_[b].next)
        for (std::uint32_t i = 0; i < blocks_[b].count; ++i) visit(blocks_[b].slots[i]);
}

template <class Visit>
void BroadPhase::Query(const Aabb& region, Visit&& visit) {
    NextStamp();
    for (Slot s : oversized_)
        if (Mark(s) && entries_[s].bounds.Intersects(region)) visit(s);
    Range r = RangeOf(region);
    if (r.oversized) {
        // A huge query region: walking every entry beats walking the cells.
        for (Slot s = 0; s < entries_.size(); ++s)
            if (entries_[s].inserted && Mark(s) && entries_[s].bounds.Intersects(region)) visit(s);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) {
            auto it = cells_.find(Key(y, z));
            if (it == cells_.end()) continue;
            VisitEntries(it->second, [&](Slot s) {
                if (Mark(s) && entries_[s].bounds.Intersects(region)) visit(s);
            });
        }
}

template <class Visit>
float BroadPhase::VisitCell(int y, int z, float limit, Visit& visit) {
    auto it = cells_.find(Key(y, z));
    if (it == cells_.end()) return limit;
    VisitEntries(it->second, [&](Slot s) {
        if (Mark(s)) limit = visit(s);
    });
    return limit;
}

template <class Visit>
void BroadPhase::QueryRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          Visit&& visit) {
    NextStamp();
    float limit = maxDistance;
    for (Slot s : oversized_)
        if (Mark(s)) limit = visit(s);
    if (maxY_ < minY_) return;
    // Clip the ray to the used cells, widened by one cell, on the two gridded axes.
    float t0 = 0, t1 = limit;
    const int axes[2] = {1, 2};
    const float lo[2] = {(minY_ - 1) * kCellSize, (minZ_ - 1) * kCellSize};
    const float hi[2] = {(maxY_ + 2) * kCellSize, (maxZ_ + 2) * kCellSize};
    for (int k = 0; k < 2; ++k) {
        float o = origin[axes[k]], d = direction[axes[k]];
        if (d == 0) {
            if (o < lo[k] || o > hi[k]) return;
            continue;
        }
        float a = (lo[k] - o) / d, b = (hi[k] - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return;
    glm::vec3 start = origin + direction * t0;
    int y = CellOf(start.y), z = CellOf(start.z);
    if (std::isfinite(t1)) {
        glm::vec3 end = origin + direction * t1;
        const std::int64_t cells = std::abs(static_cast<std::int64_t>(CellOf(end.y)) - y) +
                                   std::abs(static_cast<std::int64_t>(CellOf(end.z)) - z);
        if (cells > kMaxRayCells) {
            for (Slot s = 0; s < entries_.size(); ++s)
                if (entries_[s].inserted && Mark(s)) limit = visit(s);
            return;
        }
    }
    // Walk the cells in order along the ray (2D grid traversal over y and z).
    const float dy = direction.y, dz = direction.z;
    const int stepY = dy > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    float nextY = dy != 0 ? ((y + (dy > 0 ? 1 : 0)) * kCellSize - origin.y) / dy : inf;
    float nextZ = dz != 0 ? ((z + (dz > 0 ? 1 : 0)) * kCellSize - origin.z) / dz : inf;
    const float deltaY = dy != 0 ? kCellSize / std::abs(dy) : inf;
    const float deltaZ = dz != 0 ? kCellSize / std::abs(dz) : inf;
    float cellEnter = t0;
    while (cellEnter <= std::min(t1, limit)) {
        limit = VisitCell(y, z, limit, visit);
        if (nextY < nextZ) {
            cellEnter = nextY;
            nextY += deltaY;
            y += stepY;
        } else {
            if (nextZ == inf) break;
            cellEnter = nextZ;
            nextZ += deltaZ;
            z += stepZ;
        }
    }
}

}  // namespace engine::detail
