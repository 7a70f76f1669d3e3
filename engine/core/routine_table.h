#pragma once
// The routines started on components: in start order for the frame's passes, and listed in their owner
// (Component's RoutineList), so that stopping one component's routines costs only those.
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

#include "engine/core/routine_entry.h"

namespace engine {
class Component;
}

namespace engine::detail {

class RoutineTable {
  public:
    RoutineTable();
    RoutineTable(const RoutineTable&) = delete;
    RoutineTable& operator=(const RoutineTable&) = delete;
    ~RoutineTable() { clear(); }

    // Adds the routine and runs its first step.
    std::shared_ptr<RoutineEntry> Start(Component& owner, RoutineHandle handle, bool endOfFrame);
    void Stop(RoutineEntry& entry);
    // Stops the routines `owner` has now; one started meanwhile (from a frame's destructor) runs on.
    void StopAllOf(Component& owner);
    // Steps every routine whose wait is over.
    void Run(bool endOfFrame);
    std::size_t aliveCount() const;
    // Stops everything, also what the frames' destructors start meanwhile.
    void clear();

  private:
    static void Forget(RoutineEntry& entry);
    void Finish(RoutineEntry& entry, StepResult result);

    // Entries stay here, also once stopped, until a routine pass reaches them between steps: a stop may
    // walk a chain of entries while freeing their frames starts or stops others.
    std::vector<std::shared_ptr<RoutineEntry>> order_;
    // Entries are made side by side from here, so a pass reads them in a few runs of memory rather than
    // one cache miss each. Every entry keeps the pool alive: a Coroutine may outlive its world.
    std::shared_ptr<std::pmr::memory_resource> entryPool_;
};

}  // namespace engine::detail
