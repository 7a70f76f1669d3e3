#pragma once
// A routine started on a component, as the world schedules it.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::detail {

struct RoutineEntry {
    RoutineHandle handle;
    class Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    bool running = false;  // inside its step: its frame may not be freed yet
    bool stopped = false;

    bool alive() const { return handle && !stopped && !handle.done(); }
    void FreeFrame() {
        if (handle) handle.destroy();
        handle = {};
    }
    ~RoutineEntry() { FreeFrame(); }
};

}  // namespace engine::detail
