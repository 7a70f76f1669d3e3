#pragma once
// A routine started on a component, as the world schedules it.
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

struct RoutineEntry {
    RoutineHandle handle;  // null once it has ended or been stopped
    const Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::size_t ownerSlot = 0;  // where it sits among its owner's routines

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry() { Release(); }

    bool alive() const { return handle && !handle.done(); }
    // Lets go of the frame: freed now, or after its step if it is running.
    void Release() { ReleaseFrame(std::exchange(handle, {})); }
};

}  // namespace engine::detail
