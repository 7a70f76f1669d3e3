#pragma once
// The routines started on one component, linked through their entries: stopping them touches only those,
// and a component that never started one costs a pointer test.
#include "engine/core/routine_entry.h"

namespace engine::detail {

class RoutineList {
  public:
    RoutineList() = default;
    RoutineList(const RoutineList&) = delete;
    RoutineList& operator=(const RoutineList&) = delete;
    // Entries still listed outlive their owner unlisted; the table's next pass stops them.
    ~RoutineList();

    bool empty() const { return first_ == nullptr; }
    void Add(RoutineEntry& entry);
    void Remove(RoutineEntry& entry);
    // Empties the list; the entries stay chained through `ownerNext` for the caller to walk.
    RoutineEntry* TakeAll();
    // The owner has been destroyed: its routines are never stepped again.
    void MarkOwnerGone();

  private:
    RoutineEntry* first_ = nullptr;
};

}  // namespace engine::detail
