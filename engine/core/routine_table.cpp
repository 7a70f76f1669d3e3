#include "engine/core/routine_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"

namespace engine::detail {
namespace {
// Takes the memory of an entry (with its count block) from the table's pool, and holds the pool.
template <class T>
struct EntryAllocator {
    using value_type = T;
    explicit EntryAllocator(std::shared_ptr<std::pmr::memory_resource> pool) : pool(std::move(pool)) {}
    template <class U>
    EntryAllocator(const EntryAllocator<U>& other) : pool(other.pool) {}
    T* allocate(std::size_t n) { return static_cast<T*>(pool->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { pool->deallocate(p, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const EntryAllocator<U>& other) const {
        return pool == other.pool;
    }
    std::shared_ptr<std::pmr::memory_resource> pool;
};
}  // namespace

// Routines live on the world's thread, as do their entries: the pool needs no lock.
RoutineTable::RoutineTable() : entryPool_(std::make_shared<std::pmr::unsynchronized_pool_resource>()) {}

std::shared_ptr<RoutineEntry> RoutineTable::Start(Component& owner, RoutineHandle handle, bool endOfFrame) {
    auto entry = std::allocate_shared<RoutineEntry>(EntryAllocator<RoutineEntry>(entryPool_));
    entry->handle = handle;
    order_.push_back(entry);
    owner.routines_.Add(*entry);
    Finish(*entry, StepRoutine(handle, endOfFrame));
    return entry;
}

void RoutineTable::Finish(RoutineEntry& entry, StepResult result) {
    if (result == StepResult::Waiting) entry.NoteWait();
    // Released: a stop during the step has already let go of it.
    if (result != StepResult::Ended) return;
    Forget(entry);
    entry.Release();
}

void RoutineTable::Forget(RoutineEntry& entry) {
    // Not listed when its owner's routines were taken out by a stop meanwhile.
    if (entry.list) entry.list->Remove(entry);
}

void RoutineTable::Stop(RoutineEntry& entry) {
    if (!entry.handle) return;
    Forget(entry);
    entry.Release();
}

void RoutineTable::StopAllOf(Component& owner) {
    if (owner.routines_.empty()) return;
    // Taken out first: freeing a frame may start or stop routines. The chain stays readable, as order_
    // keeps every entry until a routine pass reaches it between steps.
    for (RoutineEntry* entry = owner.routines_.TakeAll(); entry;) {
        RoutineEntry* next = std::exchange(entry->ownerNext, nullptr);
        entry->Release();
        entry = next;
    }
}

void RoutineTable::Run(bool endOfFrame) {
    // By index: a step may start routines. Ended and stopped entries are squeezed out on the way, between
    // steps; one let go of during a later step waits for the next pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        RoutineEntry& entry = *order_[i];
        // A handle still held has not ended: the table lets go of one as soon as it ends.
        if (entry.handle) {
            if (entry.ownerGone)
                Stop(entry);
            else if (entry.MayBeDue(endOfFrame, RoutineClock()))
                Finish(entry, StepRoutine(entry.handle, endOfFrame));
        }
        if (!entry.handle) continue;
        if (kept != i) order_[kept] = std::move(order_[i]);
        ++kept;
    }
    order_.resize(kept);
}

std::size_t RoutineTable::aliveCount() const {
    return static_cast<std::size_t>(
        std::count_if(order_.begin(), order_.end(), [](const auto& e) { return e->alive(); }));
}

void RoutineTable::clear() {
    while (!order_.empty()) {
        auto batch = std::exchange(order_, {});
        for (auto& entry : batch) Forget(*entry);
        for (auto& entry : batch) entry->Release();
    }
}

}  // namespace engine::detail
