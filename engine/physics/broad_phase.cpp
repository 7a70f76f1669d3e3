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
        for (int z = r.z0; z <= r.z1; ++z) {
            std::vector<Slot>& list = CellAt(Key(y, z));
            if (list.size() == list.capacity()) TakeRoomierList(list);
            list.push_back(slot);
        }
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

std::vector<BroadPhase::Slot>& BroadPhase::CellAt(std::uint64_t key) {
    auto it = cells_.find(key);
    if (it != cells_.end()) return it->second;
    // As many as are in use, as a vector grows: colliders left standing where their chunk was last laid
    // keep the grid growing through a run, and cells made one at a time would allocate in frame after
    // frame.
    if (spareCells_.empty()) MakeSpareCells(std::max<std::size_t>(cells_.size(), 16));
    CellMap::node_type node = std::move(spareCells_.back());
    spareCells_.pop_back();
    node.key() = key;
    return cells_.insert(std::move(node)).position->second;
}

void BroadPhase::TakeRoomierList(std::vector<Slot>& list) {
    // Coins parked below where they were taken crowd one cell and leave it again: the roomiest list of a
    // spare cell, left by a crowded cell that emptied, takes the entries instead of a new buffer.
    std::vector<Slot>* roomiest = nullptr;
    for (CellMap::node_type& spare : spareCells_)
        if (!roomiest || spare.mapped().capacity() > roomiest->capacity()) roomiest = &spare.mapped();
    if (!roomiest || roomiest->capacity() <= list.size()) return;
    roomiest->assign(list.begin(), list.end());
    list.swap(*roomiest);
    roomiest->clear();
}

void BroadPhase::MakeSpareCells(std::size_t count) {
    // Each has room for a crowded cell: a list grown one collider at a time allocates each time.
    CellMap made;
    for (std::size_t i = 0; i < count; ++i) made.try_emplace(i).first->second.reserve(cellReserve_);
    spareCells_.reserve(spareCells_.size() + count);
    while (!made.empty()) spareCells_.push_back(made.extract(made.begin()));
}

void BroadPhase::ReserveCells(std::size_t cells, std::size_t entriesPerCell) {
    if (cells > cellCapacity()) MakeSpareCells(cells - cellCapacity());
    if (entriesPerCell <= cellReserve_) return;
    // A crowded cell's list grown one collider at a time would allocate in the frame it fills up.
    cellReserve_ = entriesPerCell;
    for (CellMap::node_type& spare : spareCells_) spare.mapped().reserve(cellReserve_);
    for (auto& [key, list] : cells_) list.reserve(cellReserve_);
}

BroadPhase::Room BroadPhase::RoomFor(const std::vector<Aabb>& bounds) const {
    std::vector<std::uint64_t> keys;
    for (const Aabb& box : bounds) {
        const Range r = RangeOf(box);
        if (r.oversized) continue;
        for (int y = r.y0; y <= r.y1 + 1; ++y)
            for (int z = r.z0; z <= r.z1 + 1; ++z) keys.push_back(Key(y, z));
    }
    std::sort(keys.begin(), keys.end());
    Room room;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t end = i + 1;
        while (end < keys.size() && keys[end] == keys[i]) ++end;
        ++room.cells;
        room.entriesPerCell = std::max(room.entriesPerCell, end - i);
        i = end;
    }
    return room;
}

void BroadPhase::Unlink(Slot slot, const Range& r) {
    auto drop = [slot](std::vector<Slot>& list) {
        auto it = std::find(list.begin(), list.end(), slot);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (r.oversized) {
        drop(oversized_);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int z = r.z0; z <= r.z1; ++z) {
            auto it = cells_.find(Key(y, z));
            if (it == cells_.end()) continue;
            drop(it->second);
            // Empty cells go, or a long run would leave a trail of them behind the runner.
            if (it->second.empty()) spareCells_.push_back(cells_.extract(it));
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
