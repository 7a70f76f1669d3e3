// Power-up stock and tiers, and the stored mission progress.
#include <algorithm>

#include "engine/core/log.h"
#include "game/progression/player_info.h"
#include "game/progression/saturating_add.h"
#include "game/progression/upgrades.h"

namespace {

// Falls back to the enum's number when EnumName has no name for the value, so a log line still
// tells which type was asked for.
std::string TypeName(PropType type) {
    const std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

// ---- Stock of consumables

std::int32_t PlayerInfo::GetUpgradeAmount(PropType type) const {
    // A type counts as a consumable when upgradeAmounts_ has an entry for it, even one of 0. Find
    // gives a null pointer for the rest, which are logged and read as 0.
    if (const std::int32_t* amount = upgradeAmounts_.Find(type)) return *amount;
    engine::Log::Error("PlayerInfo::GetUpgradeAmount: " + TypeName(type) + " is not a consumable");
    return 0;
}

void PlayerInfo::SetUpgradeAmount(PropType type, std::int32_t amount) {
    upgradeAmounts_.Set(type, amount);
}

void PlayerInfo::IncreaseUpgradeAmount(PropType type, std::int32_t amount) {
    // The pointer leads into the dictionary itself, so writing through it changes the stored
    // amount without another lookup.
    std::int32_t* stock = upgradeAmounts_.Find(type);
    if (!stock) {
        LogError("Trying to increase upgrade amount for a non-consumable");
        return;
    }
    *stock = SaturatingAdd(*stock, amount);
    // The new amount is stored and the profile marked before the event, so a listener that reads
    // the stock or saves sees the finished change.
    MarkDirty();
    onPowerupAmountChanged.Invoke();
}

void PlayerInfo::UseUpgrade(PropType type) {
    std::int32_t* stock = upgradeAmounts_.Find(type);
    if (!stock) {
        engine::Log::Warning("PlayerInfo::UseUpgrade: " + TypeName(type) + " is not a consumable");
        return;
    }
    // Keeps a use from taking the stock below zero: with 1 left the call goes on and leaves 0, and
    // the next call stops here without marking the profile or raising the event.
    if (*stock <= 0) {
        engine::Log::Warning("PlayerInfo::UseUpgrade: no " + TypeName(type) + " left to use");
        return;
    }
    --*stock;
    MarkDirty();
    onPowerupAmountChanged.Invoke();
}

// ---- Tiers

std::int32_t PlayerInfo::GetCurrentTier(PropType type) const {
    // A type without a tier entry reads as tier 0 without a log line, so GetPowerupDuration can
    // ask for types that have no tiers.
    const std::int32_t* tier = upgradeTiers_.Find(type);
    return tier ? *tier : 0;
}

// Raises the tier by one and sets no upper limit from the upgrade table; GetPowerupDuration copes
// with a tier past the end of its list.
void PlayerInfo::IncreasePowerupTier(PropType type) {
    std::int32_t* tier = upgradeTiers_.Find(type);
    if (!tier) {
        LogError("Trying to increase tier for a non-tiered upgrade");
        return;
    }
    *tier = SaturatingAdd(*tier, 1);
    MarkDirty();
}

std::int32_t PlayerInfo::GetUpgradeTierSum() const {
    return GetCurrentTier(PropType::flypack) + GetCurrentTier(PropType::doubleMultiplier) +
           GetCurrentTier(PropType::coinmagnet);
}

// The tier is the index into the row's durations. With three durations, tier 0 gives the first and
// tier 2 the third; tier 5 logs a warning and gives the third as well. A type without a row gives
// 0.
float PlayerInfo::GetPowerupDuration(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return 0.0f;
    const auto& durations = row->durations;
    // Has to come before the tier check: with an empty list even tier 0 would count as past the
    // end, and back() on an empty vector is undefined.
    if (durations.empty()) {
        engine::Log::Warning("PlayerInfo::GetPowerupDuration: " + TypeName(type) + " has no durations");
        return 0.0f;
    }
    // A negative tier is raised to 0 before the cast below, which would turn -1 into a huge index
    // and pick the last duration instead of the first.
    const std::int32_t tier = std::max(GetCurrentTier(type), 0);
    if (static_cast<std::size_t>(tier) >= durations.size()) {
        engine::Log::Warning("PlayerInfo::GetPowerupDuration: tier " + std::to_string(tier) + " of " +
                             TypeName(type) + " is past its durations; the last one is used");
        return durations.back();
    }
    return durations[static_cast<std::size_t>(tier)];
}

float PlayerInfo::GetPowerupSpeed(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    return row ? row->speed : 0.0f;
}

float PlayerInfo::GetPowerupLandSpeed(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    return row ? row->landSpeed : 0.0f;
}

// ---- Mission bookkeeping

void PlayerInfo::InitCurrentTaskSet(std::int32_t taskSet, std::int32_t taskCount, bool resetProgress) {
    // Asking for the set that is already current changes nothing, so its progress survives even
    // when resetProgress is true.
    if (taskSet == currentTaskSet_) return;
    currentTaskSet_ = taskSet;
    if (resetProgress) {
        // A negative count is logged and then treated as 0, giving an empty list. Cast directly,
        // -1 would become an enormous length and assign would throw.
        if (taskCount < 0) engine::Log::Error("PlayerInfo::InitCurrentTaskSet: negative task count");
        currentTaskProgress_.assign(static_cast<std::size_t>(std::max(taskCount, 0)), 0);
    }
    MarkDirty();
    onScoreMultiplierChanged.Invoke();
}

std::int32_t PlayerInfo::GetCurrentTaskProgress(int task) const {
    // A task outside the list reads as 0 without a log line, unlike in SetCurrentTaskProgress. The
    // sign is tested first because the cast would hide it.
    if (task < 0 || static_cast<std::size_t>(task) >= currentTaskProgress_.size()) return 0;
    return currentTaskProgress_[static_cast<std::size_t>(task)];
}

void PlayerInfo::SetCurrentTaskProgress(int task, std::int32_t progress) {
    if (task < 0 || static_cast<std::size_t>(task) >= currentTaskProgress_.size()) {
        engine::Log::Error("PlayerInfo::SetCurrentTaskProgress: no progress entry for task " +
                           std::to_string(task));
        return;
    }
    std::int32_t& stored = currentTaskProgress_[static_cast<std::size_t>(task)];
    // Writing the value that is already there does not mark the profile as changed.
    if (stored == progress) return;
    stored = progress;
    MarkDirty();
}

// Returns true just for the step that reaches the target. With target 3 and progress 2, the call
// stores 3 and returns true; the next call stops at the first check and returns false.
bool PlayerInfo::IncrementCurrentTaskProgress(int task, std::int32_t target) {
    // A task without an entry reads as 0 here, so with a target above 0 it goes on to the error
    // below. Passing this check also means the stored value is below target, so the increment
    // cannot overflow.
    if (GetCurrentTaskProgress(task) >= target) return false;
    if (task < 0 || static_cast<std::size_t>(task) >= currentTaskProgress_.size()) {
        engine::Log::Error("PlayerInfo::IncrementCurrentTaskProgress: no progress entry for task " +
                           std::to_string(task));
        return false;
    }
    std::int32_t& stored = currentTaskProgress_[static_cast<std::size_t>(task)];
    ++stored;
    MarkDirty();
    return stored == target;
}

std::int32_t PlayerInfo::taskCompletedSum() {
    // Zero stands for "not worked out yet". Set 4 gives 5, which is then kept and returned by
    // later calls even if the set changes; set -1 gives 0 and is worked out again each time.
    if (taskCompletedSum_ == 0) taskCompletedSum_ = SaturatingAdd(currentTaskSet_, 1);
    return taskCompletedSum_;
}
