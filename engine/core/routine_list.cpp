/*
 * Keeps an owner's routine entries in a doubly linked list threaded through the entries, newest
 * first; it owns none of them, and an entry's `list` pointer tells where it is linked.
 */
#include "engine/core/routine_list.h"

#include <utility>

namespace engine::detail {

RoutineList::~RoutineList() {
    // Before TakeAll, which empties the chain that MarkOwnerGone walks.
    MarkOwnerGone();
    RoutineEntry* entry = TakeAll();
    while (entry) entry = std::exchange(entry->ownerNext, nullptr);
}

void RoutineList::Add(RoutineEntry& entry) {
    entry.list = this;
    entry.ownerPrev = nullptr;
    entry.ownerNext = first_;
    if (first_) first_->ownerPrev = &entry;
    first_ = &entry;
}

void RoutineList::Remove(RoutineEntry& entry) {
    // An entry already taken out has a null `list`, so removing it again changes nothing.
    if (entry.list != this) return;
    if (entry.ownerPrev)
        entry.ownerPrev->ownerNext = entry.ownerNext;
    else
        first_ = entry.ownerNext;
    if (entry.ownerNext) entry.ownerNext->ownerPrev = entry.ownerPrev;
    entry.list = nullptr;
    entry.ownerPrev = entry.ownerNext = nullptr;
}

RoutineEntry* RoutineList::TakeAll() {
    for (RoutineEntry* entry = first_; entry; entry = entry->ownerNext) {
        entry->list = nullptr;
        entry->ownerPrev = nullptr;
    }
    return std::exchange(first_, nullptr);
}

void RoutineList::MarkOwnerGone() {
    for (RoutineEntry* entry = first_; entry; entry = entry->ownerNext) entry->ownerGone = true;
}

}  // namespace engine::detail
