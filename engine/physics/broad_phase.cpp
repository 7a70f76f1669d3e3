#include "engine/physics/broad_phase.h"

#include <utility>

namespace engine::detail {

BroadPhase::Range BroadPhase::RangeOf(const Aabb& b) {
    Range r = FineCellsOf(b);
    const std::int64_t cells = r.cells();
    if (!(cells > 0)) {
        r.level = Level::Oversized;
        return r;
    }
    if (cells <= kMaxFineCells) return r;
    r = CoarseCellsOf(r);
    if (r.cells() > kMaxCellsPerEntry) r.level = Level::Oversized;
    return r;
}

void BroadPhase::Extent::Grow(const Range& r) {
    if (empty()) {
        minY = r.y0;
        maxY = r.y1;
        minZ = r.z0;
        maxZ = r.z1;
        return;
    }
    minY = std::min(minY, r.y0);
    maxY = std::max(maxY, r.y1);
    minZ = std::min(minZ, r.z0);
    maxZ = std::max(maxZ, r.z1);
}

void BroadPhase::Link(Slot slot, const Range& r) {
    if (r.level == Level::Oversized) {
        oversized_.push_back(slot);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) Append(CellAt(Key(r.level, y, z), r.level), slot);
    ExtentOf(r.level).Grow(r);
}

BroadPhase::Cell& BroadPhase::CellAt(std::uint64_t key, Level level) {
    auto it = cells_.find(key);
    if (it != cells_.end()) return it->second;
    if (level == Level::Coarse) ++coarseInUse_[FilterPlace(key)];
    // As many as are in use, as a vector grows: colliders left standing where their chunk was last laid
    // keep the grid growing through a run, and cells made one at a time would allocate in frame after
    // frame.
    if (spareCells_.empty()) MakeSpareCells(std::max<std::size_t>(cells_.size(), 16));
    CellMap::node_type node = std::move(spareCells_.back());
    spareCells_.pop_back();
    node.key() = key;
    node.mapped() = Cell{};
    return cells_.insert(std::move(node)).position->second;
}

void BroadPhase::MakeSpareCells(std::size_t count) {
    CellMap made;
    for (std::size_t i = 0; i < count; ++i) made.try_emplace(i);
    // Room for every cell, in use or not: an emptied cell joins the spare ones.
    spareCells_.reserve(cellCapacity() + count);
    while (!made.empty()) spareCells_.push_back(made.extract(made.begin()));
    // And buckets for every cell, or the map would rehash as it takes in spare cells.
    if (static_cast<float>(cellCapacity()) >
        static_cast<float>(cells_.bucket_count()) * cells_.max_load_factor())
        cells_.reserve(cellCapacity());
}

void BroadPhase::Append(Cell& cell, Slot slot) {
    if (cell.last == kNoBlock || blocks_[cell.last].count == kBlockSlots) {
        const BlockIndex added = TakeBlock();
        blocks_[added].previous = cell.last;
        if (cell.last == kNoBlock)
            cell.first = added;
        else
            blocks_[cell.last].next = added;
        cell.last = added;
    }
    Block& last = blocks_[cell.last];
    last.slots[last.count++] = slot;
}

bool BroadPhase::Drop(Cell& cell, Slot slot) {
    // From the last block: a slot is in a cell once, and those that leave a crowded cell mostly sit near its
    // end (the parked chunks' floors, found past five sixths of their cells by a search from the front).
    for (BlockIndex b = cell.last; b != kNoBlock; b = blocks_[b].previous) {
        Block& block = blocks_[b];
        const int at = FindIn(block, slot);
        if (at < 0) continue;
        Block& last = blocks_[cell.last];
        block.slots[at] = last.slots[--last.count];
        if (last.count == 0) {
            const BlockIndex emptied = cell.last;
            cell.last = last.previous;
            if (cell.last == kNoBlock)
                cell.first = kNoBlock;
            else
                blocks_[cell.last].next = kNoBlock;
            GiveBack(emptied);
        }
        return true;
    }
    return false;
}

BroadPhase::BlockIndex BroadPhase::TakeBlock() {
    // As many as are in use, as a vector grows: the grid's entries level off early in a run.
    if (freeBlock_ == kNoBlock) MakeSpareBlocks(std::max<std::size_t>(blocks_.size(), 64));
    const BlockIndex taken = freeBlock_;
    freeBlock_ = blocks_[taken].next;
    --spareBlocks_;
    blocks_[taken] = Block{};
    return taken;
}

void BroadPhase::GiveBack(BlockIndex block) {
    blocks_[block].next = freeBlock_;
    freeBlock_ = block;
    ++spareBlocks_;
}

void BroadPhase::MakeSpareBlocks(std::size_t count) {
    const std::size_t from = blocks_.size();
    if (from + count > kNoBlock) count = kNoBlock - from;
    blocks_.resize(from + count);
    // Chained so that the first made is the first taken.
    for (std::size_t i = from + count; i-- > from;) GiveBack(static_cast<BlockIndex>(i));
}

void BroadPhase::ReserveCells(std::size_t cells, std::size_t entries) {
    if (cells > cellCapacity()) MakeSpareCells(cells - cellCapacity());
    // A new cell's entries fill its blocks but the last.
    const std::size_t wanted = spareCells_.size() + (entries + kBlockSlots - 1) / kBlockSlots;
    if (wanted > spareBlocks_) MakeSpareBlocks(wanted - spareBlocks_);
}

BroadPhase::Room BroadPhase::RoomFor(const std::vector<Aabb>& bounds) const {
    // Fewest cells a range could cover once moved: a cell fewer on each axis.
    auto fewest = [](const Range& r) {
        return std::max<std::int64_t>(1, static_cast<std::int64_t>(r.y1) - r.y0) *
               std::max<std::int64_t>(1, static_cast<std::int64_t>(r.z1) - r.z0);
    };
    auto most = [](const Range& r) {
        return (static_cast<std::int64_t>(r.y1) - r.y0 + 2) * (static_cast<std::int64_t>(r.z1) - r.z0 + 2);
    };
    std::vector<std::uint64_t> keys;
    auto count = [&keys](const Range& r) {
        for (int y = r.y0; y <= r.y1 + 1; ++y)
            for (int z = r.z0; z <= r.z1 + 1; ++z) keys.push_back(Key(r.level, y, z));
    };
    for (const Aabb& box : bounds) {
        const Range fine = FineCellsOf(box);
        if (!(fine.cells() > 0)) continue;
        if (fewest(fine) <= kMaxFineCells) count(fine);
        if (most(fine) <= kMaxFineCells) continue;
        const Range coarse = CoarseCellsOf(fine);
        if (fewest(coarse) <= kMaxCellsPerEntry) count(coarse);
    }
    Room room;
    room.entries = keys.size();
    std::sort(keys.begin(), keys.end());
    room.cells = static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    return room;
}

void BroadPhase::Unlink(Slot slot, const Range& r) {
    if (r.level == Level::Oversized) {
        auto it = std::find(oversized_.begin(), oversized_.end(), slot);
        if (it == oversized_.end()) return;
        *it = oversized_.back();
        oversized_.pop_back();
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::uint64_t key = Key(r.level, y, z);
            auto it = cells_.find(key);
            if (it == cells_.end()) continue;
            Drop(it->second, slot);
            // Empty cells go, or a long run would leave a trail of them behind the runner.
            if (it->second.first != kNoBlock) continue;
            spareCells_.push_back(cells_.extract(it));
            if (r.level == Level::Coarse) --coarseInUse_[FilterPlace(key)];
        }
}

void BroadPhase::Insert(Slot slot, const Aabb& bounds) {
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& e = entries_[slot];
    if (e.inserted) Unlink(slot, e.range);
    e.bounds = bounds;
    e.range = RangeOf(bounds);
    e.inserted = true;
    Link(slot, e.range);
}

void BroadPhase::Update(Slot slot, const Aabb& bounds) {
    Entry& e = entries_[slot];
    if (!e.inserted) {
        Insert(slot, bounds);
        return;
    }
    e.bounds = bounds;
    Range r = RangeOf(bounds);
    if (r == e.range) return;
    Unlink(slot, e.range);
    e.range = r;
    Link(slot, r);
}

void BroadPhase::Remove(Slot slot) {
    if (!Contains(slot)) return;
    Entry& e = entries_[slot];
    Unlink(slot, e.range);
    e.inserted = false;
}

void BroadPhase::NextStamp() {
    if (++stamp_ == 0) {
        // Wrapped: clear old marks so none reads as visited.
        for (Entry& e : entries_) e.mark = 0;
        stamp_ = 1;
    }
}

BroadPhase::WalkStart BroadPhase::StartWalk(Level level, const glm::vec3& origin, const glm::vec3& direction,
                                            float limit, RayWalk& walk) const {
    const Extent& extent = ExtentOf(level);
    if (extent.empty()) return WalkStart::Misses;
    const float size = CellSizeOf(level), shift = RowShiftOf(level);
    // Clip the ray to the used cells, widened by one cell, on the two gridded axes.
    float t0 = 0, t1 = limit;
    const int axes[2] = {1, 2};
    const float lo[2] = {(extent.minY - 1) * size - shift, (extent.minZ - 1) * size};
    const float hi[2] = {(extent.maxY + 2) * size - shift, (extent.maxZ + 2) * size};
    for (int k = 0; k < 2; ++k) {
        float o = origin[axes[k]], d = direction[axes[k]];
        if (d == 0) {
            if (o < lo[k] || o > hi[k]) return WalkStart::Misses;
            continue;
        }
        float a = (lo[k] - o) / d, b = (hi[k] - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return WalkStart::Misses;
    const bool coarse = level == Level::Coarse;
    auto cellOf = [coarse](const glm::vec3& at) {
        const int y = CellOf(at.y), z = CellOf(at.z);
        return coarse ? std::pair(CoarseRowOf(y), CoarseColumnOf(z)) : std::pair(y, z);
    };
    const auto [y, z] = cellOf(origin + direction * t0);
    if (std::isfinite(t1)) {
        const auto [endY, endZ] = cellOf(origin + direction * t1);
        const std::int64_t cells =
            std::abs(static_cast<std::int64_t>(endY) - y) + std::abs(static_cast<std::int64_t>(endZ) - z);
        if (cells > kMaxRayCells) return WalkStart::TooLong;
    }
    // A 2D grid traversal over y and z.
    const float dy = direction.y, dz = direction.z;
    const float inf = std::numeric_limits<float>::infinity();
    walk.level = level;
    walk.y = y;
    walk.z = z;
    walk.stepY = dy > 0 ? 1 : -1;
    walk.stepZ = dz > 0 ? 1 : -1;
    walk.nextY = dy != 0 ? ((y + (dy > 0 ? 1 : 0)) * size - shift - origin.y) / dy : inf;
    walk.nextZ = dz != 0 ? ((z + (dz > 0 ? 1 : 0)) * size - origin.z) / dz : inf;
    walk.deltaY = dy != 0 ? size / std::abs(dy) : inf;
    walk.deltaZ = dz != 0 ? size / std::abs(dz) : inf;
    walk.enter = t0;
    walk.end = t1;
    return WalkStart::Ready;
}

}  // namespace engine::detail
