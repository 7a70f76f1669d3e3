#pragma once
// A routine started on a component, as the world schedules it.
#include <cstdint>
#include <utility>

#include "engine/core/routine.h"

namespace engine::detail {

class RoutineList;

struct RoutineEntry {
    RoutineHandle handle;  // null once it has ended or been stopped
    // Its owner's list while it runs (see RoutineList); null once it has ended or been stopped.
    RoutineList* list = nullptr;
    RoutineEntry* ownerPrev = nullptr;
    RoutineEntry* ownerNext = nullptr;
    bool ownerGone = false;  // its owner was destroyed
    // Its wait as of its last step (only its steps change it), so a routine pass can pass over a wait the
    // clock has not ended without reading the frame.
    WaitKind wait = WaitKind::None;
    std::int64_t waitFrame = 0;
    double waitUntil = 0;

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry() { Release(); }

    bool alive() const { return handle && !handle.done(); }
    void NoteWait() {
        const RoutinePromise& p = handle.promise();
        wait = p.wait;
        waitFrame = p.frame;
        waitUntil = p.until;
    }
    bool MayBeDue(bool endOfFrame, const TimeState& clock) const {
        return ClockAllows(wait, waitFrame, waitUntil, endOfFrame, clock);
    }
    // Lets go of the frame: freed now, or after its step if it is running.
    void Release() { ReleaseFrame(std::exchange(handle, {})); }
};

}  // namespace engine::detail
