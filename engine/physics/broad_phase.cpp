#include "engine/physics/broad_phase.h"

namespace engine::detail {

int BroadPhase::CellOf(float v) {
    float cell = std::floor(v / kCellSize);
    if (std::isnan(cell)) return 0;
    // Far-off or broken coordinates share the outermost cells instead of overflowing.
    constexpr float kLimit = 1 << 28;
    return static_cast<int>(std::clamp(cell, -kLimit, kLimit));
}

BroadPhase::Range BroadPhase::RangeOf(const Aabb& b) const {
    Range r;
    r.y0 = CellOf(b.min.y);
    r.y1 = CellOf(b.max.y);
    r.z0 = CellOf(b.min.z);
    r.z1 = CellOf(b.max.z);
    const std::int64_t cells =
        (static_cast<std::int64_t>(r.y1) - r.y0 + 1) * (static_cast<std::int64_t>(r.z1) - r.z0 + 1);
    r.oversized = cells > kMaxCellsPerEntry || !(cells > 0);
    return r;
}

void BroadPhase::Link(Slot slot, const Range& r) {
    if (r.oversized) {
        oversized_.push_back(slot);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) Append(CellAt(Key(y, z)), slot);
    if (maxY_ < minY_) {
        minY_ = r.y0;
        maxY_ = r.y1;
        minZ_ = r.z0;
        maxZ_ = r.z1;
    } else {
        minY_ = std::min(minY_, r.y0);
        maxY_ = std::max(maxY_, r.y1);
        minZ_ = std::min(minZ_, r.z0);
        maxZ_ = std::max(maxZ_, r.z1);
    }
}

BroadPhase::Cell& BroadPhase::CellAt(std::uint64_t key) {
    auto it = cells_.find(key);
    if (it != cells_.end()) return it->second;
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
    std::vector<std::uint64_t> keys;
    for (const Aabb& box : bounds) {
        const Range r = RangeOf(box);
        if (r.oversized) continue;
        for (int y = r.y0; y <= r.y1 + 1; ++y)
            for (int z = r.z0; z <= r.z1 + 1; ++z) keys.push_back(Key(y, z));
    }
    Room room;
    room.entries = keys.size();
    std::sort(keys.begin(), keys.end());
    room.cells = static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    return room;
}

void BroadPhase::Unlink(Slot slot, const Range& r) {
    if (r.oversized) {
        auto it = std::find(oversized_.begin(), oversized_.end(), slot);
        if (it == oversized_.end()) return;
        *it = oversized_.back();
        oversized_.pop_back();
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) {
            auto it = cells_.find(Key(y, z));
            if (it == cells_.end()) continue;
            Drop(it->second, slot);
            // Empty cells go, or a long run would leave a trail of them behind the runner.
            if (it->second.first == kNoBlock) spareCells_.push_back(cells_.extract(it));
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

}  // namespace engine::detail
