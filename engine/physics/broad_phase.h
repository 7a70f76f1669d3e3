#pragma once
// Broad phase: a sparse grid over the track's height and length (y and z). Each collider sits in the cells
// its bounds cover, so a query near the runner looks at a handful of cells and colliders parked far below
// the track or left far behind are never visited. The lanes' width (x) is small, so it is not divided.
// A collider spanning many cells (a chunk's floor or side wall, 2000 long) sits in a second, coarser grid
// instead: a head start moves dozens of them out of the cells crowded by parked chunks at once, and each
// would leave and join a hundred fine cells.
#include <algorithm>
#include <array>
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
    // A collider covering more fine cells than this sits in the coarse cells.
    static constexpr std::int64_t kMaxFineCells = 32;
    // A coarse cell is sixteen fine cells long each way: a chunk's 2000-long floor spans 4 or 5 of them, and
    // each cold cell it leaves or joins is what a head start pays.
    static constexpr int kCoarseShift = 4;
    static constexpr int kCoarseScale = 1 << kCoarseShift;
    // A collider covering more coarse cells than this (a huge floor) is kept in one list that every query
    // visits; a query region covering more fine cells than this walks every entry.
    static constexpr int kMaxCellsPerEntry = 256;
    // A ray crossing more cells than this (toward something parked absurdly far) checks every entry instead.
    static constexpr std::int64_t kMaxRayCells = 4096;

    void Insert(Slot slot, const Aabb& bounds);
    void Update(Slot slot, const Aabb& bounds);
    void Remove(Slot slot);
    bool Contains(Slot slot) const { return slot < entries_.size() && entries_[slot].inserted; }
    // Room for boxes of the given bounds to be moved together anywhere: the distinct cells they cover and
    // how many entries they make in them, each box counted one cell longer on both gridded axes (moved off
    // the grid's lines, a box spans one more cell, or one fewer), in both grids when so moved it could
    // belong in either. Boxes too large for the grid count none.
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
    enum class Level : std::uint8_t { Fine, Coarse, Oversized };
    struct Range {
        int y0 = 0, y1 = -1, z0 = 0, z1 = -1;
        Level level = Level::Fine;
        bool operator==(const Range&) const = default;
        std::int64_t cells() const {
            return (static_cast<std::int64_t>(y1) - y0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
        }
    };
    // The cells a grid has ever used: an endless ray stops at their edge.
    struct Extent {
        int minY = 0, maxY = -1, minZ = 0, maxZ = -1;
        bool empty() const { return maxY < minY; }
        void Grow(const Range& r);
        // `r` cut down to the extent (no cells when they do not meet).
        Range Clip(Range r) const {
            r.y0 = std::max(r.y0, minY);
            r.y1 = std::min(r.y1, maxY);
            r.z0 = std::max(r.z0, minZ);
            r.z1 = std::min(r.z1, maxZ);
            return r;
        }
    };
    struct Entry {
        Aabb bounds;
        Range range;
        std::uint32_t mark = 0;
        bool inserted = false;
    };
    // A ray's way through one grid's cells.
    struct RayWalk {
        Level level = Level::Fine;
        int y = 0, z = 0, stepY = 0, stepZ = 0;
        float nextY = 0, nextZ = 0, deltaY = 0, deltaZ = 0;
        float enter = 0, end = 0;  // where the ray enters the current cell, and leaves the grid's cells
        // On to the next cell; false when there is none (a ray along x).
        bool Step() {
            if (nextY < nextZ) {
                enter = nextY;
                nextY += deltaY;
                y += stepY;
                return true;
            }
            if (nextZ == std::numeric_limits<float>::infinity()) return false;
            enter = nextZ;
            nextZ += deltaZ;
            z += stepZ;
            return true;
        }
    };
    enum class WalkStart { Misses, TooLong, Ready };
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

    static constexpr float CellSizeOf(Level level) {
        return level == Level::Coarse ? kCellSize * kCoarseScale : kCellSize;
    }
    // The coarse rows are centred on the track's surface (y 0, a line of the fine grid): a floor lying on it
    // and a query around the runner meet one row of them, not two. Coarse row k holds fine rows 16k - 8 to
    // 16k + 7, coarse column k fine columns 16k to 16k + 15.
    static constexpr float RowShiftOf(Level level) {
        return level == Level::Coarse ? CellSizeOf(level) / 2 : 0.0f;
    }
    static int CoarseRowOf(int fineRow) { return (fineRow + kCoarseScale / 2) >> kCoarseShift; }
    static int CoarseColumnOf(int fineColumn) { return fineColumn >> kCoarseShift; }
    // The fine cell of a coordinate, floor(v / kCellSize) by truncation: every query works out a few, and
    // std::floor is a call.
    static int CellOf(float v) {
        const float cell = v / kCellSize;
        // Far-off or broken coordinates share the outermost cells instead of overflowing.
        constexpr int kLimit = 1 << 28;
        if (!(cell > -static_cast<float>(kLimit))) return std::isnan(cell) ? 0 : -kLimit;
        if (!(cell < static_cast<float>(kLimit))) return kLimit;
        const int truncated = static_cast<int>(cell);
        return truncated - (static_cast<float>(truncated) > cell ? 1 : 0);
    }
    // Cell numbers stay within 2^28 either way, so the top two bits of a key's y agree; a coarse key has
    // them differ.
    static constexpr std::uint64_t kCoarseKey = std::uint64_t{1} << 62;
    static std::uint64_t Key(Level level, int y, int z) {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32) | static_cast<std::uint32_t>(z);
        return level == Level::Coarse ? key ^ kCoarseKey : key;
    }
    static Range FineCellsOf(const Aabb& b) {
        return {CellOf(b.min.y), CellOf(b.max.y), CellOf(b.min.z), CellOf(b.max.z), Level::Fine};
    }
    // The coarse cells holding the given fine ones.
    static Range CoarseCellsOf(const Range& fine) {
        return {CoarseRowOf(fine.y0), CoarseRowOf(fine.y1), CoarseColumnOf(fine.z0), CoarseColumnOf(fine.z1),
                Level::Coarse};
    }
    // The cells of `b` in the grid it belongs in.
    static Range RangeOf(const Aabb& b);
    Extent& ExtentOf(Level level) { return level == Level::Coarse ? coarseExtent_ : fineExtent_; }
    const Extent& ExtentOf(Level level) const { return level == Level::Coarse ? coarseExtent_ : fineExtent_; }
    void Link(Slot slot, const Range& range);
    void Unlink(Slot slot, const Range& range);
    bool Mark(Slot slot) {
        Entry& e = entries_[slot];
        if (e.mark == stamp_) return false;
        e.mark = stamp_;
        return true;
    }
    void NextStamp();
    WalkStart StartWalk(Level level, const glm::vec3& origin, const glm::vec3& direction, float limit,
                        RayWalk& walk) const;
    template <Level L, class Visit>
    void VisitCells(const Range& cells, const Aabb& region, Visit& visit);
    template <class Visit>
    float VisitCell(const RayWalk& walk, float limit, Visit& visit);
    template <class Visit>
    void VisitEntries(const Cell& cell, Visit&& visit) const;

    using CellMap = std::unordered_map<std::uint64_t, Cell>;
    // Coarse cells in use, counted by a few bits of their key: most coarse cells a query near the runner
    // looks for are not there, and this says so without the map's lookup.
    static constexpr int kCoarseFilterBits = 10;
    static std::size_t FilterPlace(std::uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kCoarseFilterBits));
    }
    // The cell, if in use.
    template <Level L>
    const Cell* FindCell(int y, int z) const {
        const std::uint64_t key = Key(L, y, z);
        if (L == Level::Coarse && coarseInUse_[FilterPlace(key)] == 0) return nullptr;
        auto it = cells_.find(key);
        return it == cells_.end() ? nullptr : &it->second;
    }
    // The cell, made (from a spare one if any) when the cell is new.
    Cell& CellAt(std::uint64_t key, Level level);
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
    Extent fineExtent_, coarseExtent_;
    std::array<std::uint32_t, std::size_t{1} << kCoarseFilterBits> coarseInUse_{};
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
    const Range fine = FineCellsOf(region);
    const std::int64_t cells = fine.cells();
    if (cells > kMaxCellsPerEntry || !(cells > 0)) {
        // A huge query region: walking every entry beats walking the cells.
        for (Slot s = 0; s < entries_.size(); ++s)
            if (entries_[s].inserted && Mark(s) && entries_[s].bounds.Intersects(region)) visit(s);
        return;
    }
    VisitCells<Level::Fine>(fine, region, visit);
    if (!coarseExtent_.empty())
        VisitCells<Level::Coarse>(coarseExtent_.Clip(CoarseCellsOf(fine)), region, visit);
}

template <BroadPhase::Level L, class Visit>
void BroadPhase::VisitCells(const Range& cells, const Aabb& region, Visit& visit) {
    for (int y = cells.y0; y <= cells.y1; ++y)
        for (int z = cells.z0; z <= cells.z1; ++z) {
            const Cell* cell = FindCell<L>(y, z);
            if (!cell) continue;
            VisitEntries(*cell, [&](Slot s) {
                if (Mark(s) && entries_[s].bounds.Intersects(region)) visit(s);
            });
        }
}

template <class Visit>
float BroadPhase::VisitCell(const RayWalk& walk, float limit, Visit& visit) {
    const Cell* cell = walk.level == Level::Coarse ? FindCell<Level::Coarse>(walk.y, walk.z)
                                                   : FindCell<Level::Fine>(walk.y, walk.z);
    if (!cell) return limit;
    VisitEntries(*cell, [&](Slot s) {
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
    RayWalk walks[2];
    int walking = 0;
    for (const Level level : {Level::Fine, Level::Coarse}) {
        switch (StartWalk(level, origin, direction, limit, walks[walking])) {
            case WalkStart::Misses:
                break;
            case WalkStart::TooLong:
                for (Slot s = 0; s < entries_.size(); ++s)
                    if (entries_[s].inserted && Mark(s)) limit = visit(s);
                return;
            case WalkStart::Ready:
                ++walking;
                break;
        }
    }
    // Both grids' cells in one walk along the ray, the nearer first: a hit in either cuts both short.
    while (walking > 0) {
        const int k = walking == 2 && walks[1].enter < walks[0].enter ? 1 : 0;
        RayWalk& walk = walks[k];
        bool more = walk.enter <= std::min(walk.end, limit);
        if (more) {
            limit = VisitCell(walk, limit, visit);
            more = walk.Step();
        }
        if (!more) {
            if (k == 0) walks[0] = walks[1];
            --walking;
        }
    }
}

}  // namespace engine::detail
