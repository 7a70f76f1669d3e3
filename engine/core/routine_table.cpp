#include "engine/core/routine_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"

namespace engine::detail {

std::shared_ptr<RoutineEntry> RoutineTable::Start(Component& owner, RoutineHandle handle, bool endOfFrame) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->handle = handle;
    entry->owner = &owner;
    entry->ownerLife = owner.life();
    order_.push_back(entry);
    auto& mine = byOwner_[&owner];
    entry->ownerSlot = mine.size();
    mine.push_back(entry);
    Finish(*entry, StepRoutine(handle, endOfFrame));
    return entry;
}

void RoutineTable::Finish(RoutineEntry& entry, StepResult result) {
    // Released: a stop during the step has already let go of it.
    if (result != StepResult::Ended) return;
    Forget(entry);
    entry.Release();
}

void RoutineTable::Forget(const RoutineEntry& entry) {
    auto it = byOwner_.find(entry.owner);
    if (it == byOwner_.end()) return;
    auto& list = it->second;
    // Not there when its owner's routines were taken out by a stop meanwhile.
    const std::size_t slot = entry.ownerSlot;
    if (slot >= list.size() || list[slot].get() != &entry) return;
    list[slot] = std::move(list.back());
    list[slot]->ownerSlot = slot;
    list.pop_back();
}

void RoutineTable::Stop(RoutineEntry& entry) {
    if (!entry.handle) return;
    Forget(entry);
    entry.Release();
}

void RoutineTable::StopAllOf(const Component& owner) {
    auto node = byOwner_.extract(&owner);
    if (node.empty()) return;
    // Taken out first: freeing a frame may start or stop routines.
    for (auto& entry : node.mapped()) entry->Release();
}

void RoutineTable::Run(bool endOfFrame) {
    // By index: a step may start routines.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        RoutineEntry& entry = *order_[i];
        if (!entry.alive()) continue;
        if (!entry.ownerLife->alive) {
            Stop(entry);
            continue;
        }
        Finish(entry, StepRoutine(entry.handle, endOfFrame));
    }
    std::erase_if(order_, [](const auto& e) { return !e->handle; });
}

std::size_t RoutineTable::aliveCount() const {
    return static_cast<std::size_t>(
        std::count_if(order_.begin(), order_.end(), [](const auto& e) { return e->alive(); }));
}

void RoutineTable::clear() {
    while (!order_.empty()) {
        auto batch = std::exchange(order_, {});
        byOwner_.clear();
        for (auto& entry : batch) entry->Release();
    }
    byOwner_.clear();
}

}  // namespace engine::detail
