#pragma once
// The three-minute cooldowns of the free-video offers, one per offer slot, kept in memory only: a new
// process starts with every slot over. They run on UTC, so a daylight-saving change or a zone change
// neither lengthens nor shortens a wait.
#include <array>
#include <string>

#include "engine/util/clock.h"

class WatchFreeViewSystem {
  public:
    static constexpr int kSlotCount = 3;
    static constexpr double kCooldownSeconds = 180;

    // The one holder of the process, made on first use; a singleton reset puts every slot back to over.
    static WatchFreeViewSystem& Instance();

    // Starts slot `id`'s cooldown now.
    void SetFreeTime(int id);
    // Whether now is later than the slot's end; the end itself still counts as cooling down.
    bool IsCoolingDownOver(int id) const;
    // What is left, "mm:ss" from the minutes and seconds components (hours and fractions dropped).
    std::string GetCoolingDownTime(int id) const;

    // Names a persistent build would keep the slots under; nothing reads or writes them.
    static constexpr std::array<const char*, kSlotCount> prefsKeys{
        "GiftNextTimeStr", "CoinboxNextFreeTimeStr", "RestoreNextFreeTimeStr"};

  private:
    // Logs a slot outside 0..2 and answers null.
    const engine::DateTime* Slot(int id) const;

    std::array<engine::DateTime, kSlotCount> NextFreeDTimes{};
};
