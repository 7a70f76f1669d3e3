#include "engine/core/routine_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"

namespace engine::detail {

std::shared_ptr<RoutineEntry> RoutineTable::Start(Component& owner, RoutineHandle handle, bool endOfFrame) {
    auto entry = std::make_shared<RoutineEntry>();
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
    // keeps every entry until the end of a routine pass.
    for (RoutineEntry* entry = owner.routines_.TakeAll(); entry;) {
        RoutineEntry* next = std::exchange(entry->ownerNext, nullptr);
        entry->Release();
        entry = next;
    }
}

void RoutineTable::Run(bool endOfFrame) {
    // By index: a step may start routines.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        RoutineEntry& entry = *order_[i];
        // A handle still held has not ended: the table lets go of one as soon as it ends.
        if (!entry.handle) continue;
        if (entry.ownerGone) {
            Stop(entry);
            continue;
        }
        if (!entry.MayBeDue(endOfFrame)) continue;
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
        for (auto& entry : batch) Forget(*entry);
        for (auto& entry : batch) entry->Release();
    }
}

}  // namespace engine::detail
