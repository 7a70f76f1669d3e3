#pragma once
// A routine started on a component, as the world schedules it.
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::detail {

class RoutineList;

struct RoutineEntry {
    RoutineHandle handle;  // null once it has ended or been stopped
    std::shared_ptr<Life> ownerLife;
    // Its owner's list while it runs (see RoutineList); null once it has ended or been stopped.
    RoutineList* list = nullptr;
    RoutineEntry* ownerPrev = nullptr;
    RoutineEntry* ownerNext = nullptr;
    bool ownerGone = false;  // its owner was destroyed

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry() { Release(); }

    bool alive() const { return handle && !handle.done(); }
    // Lets go of the frame: freed now, or after its step if it is running.
    void Release() { ReleaseFrame(std::exchange(handle, {})); }
};

}  // namespace engine::detail
