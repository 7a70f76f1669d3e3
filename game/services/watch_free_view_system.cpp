/*
 * Keeps one UTC end time per slot and derives both the yes/no answer and the countdown text from
 * it. Slot is the range check behind the three public methods: for a bad id SetFreeTime changes
 * nothing, IsCoolingDownOver answers true and GetCoolingDownTime gives "00:00".
 */
#include "game/services/watch_free_view_system.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/util/format.h"

WatchFreeViewSystem& WatchFreeViewSystem::Instance() {
    static WatchFreeViewSystem instance;
    // The static initialiser registers the hook once, however often Instance is called.
    static const int resetHook = engine::Singletons::Register([] { instance.NextFreeDTimes.fill({}); });
    (void)resetHook;
    return instance;
}

const engine::DateTime* WatchFreeViewSystem::Slot(int id) const {
    if (id < 0 || id >= kSlotCount) {
        engine::Log::Warning("WatchFreeViewSystem: no free-video slot " + std::to_string(id));
        return nullptr;
    }
    return &NextFreeDTimes[static_cast<std::size_t>(id)];
}

void WatchFreeViewSystem::SetFreeTime(int id) {
    if (!Slot(id)) return;
    // Replaces the old end time, so a call during a wait starts the full 180 seconds again.
    NextFreeDTimes[static_cast<std::size_t>(id)] = engine::Clock::UtcNow().AddSeconds(kCooldownSeconds);
}

bool WatchFreeViewSystem::IsCoolingDownOver(int id) const {
    const engine::DateTime* end = Slot(id);
    return !end || engine::Clock::UtcNow() > *end;
}

std::string WatchFreeViewSystem::GetCoolingDownTime(int id) const {
    const engine::DateTime* end = Slot(id);
    if (!end) return engine::Format("{0:D2}:{1:D2}", 0, 0);
    // With 125 seconds left, 125 / 60 gives 2 minutes and 125 % 60 gives 5 seconds: "02:05".
    const std::int64_t left = (*end - engine::Clock::UtcNow()).ticks;
    const std::int64_t minutes = left / engine::TimeSpan::TicksPerMinute % 60;
    const std::int64_t seconds = left / engine::TimeSpan::TicksPerSecond % 60;
    return engine::Format("{0:D2}:{1:D2}", minutes, seconds);
}
