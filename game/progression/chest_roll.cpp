// Rolling a won box: the scripted prizes of the first boxes, then a draw from the box's prize table.
#include <string>

#include "engine/core/log.h"
#include "engine/util/random.h"
#include "game/progression/chest.h"
#include "game/progression/mission_reports.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_random.h"
#include "game/progression/saturating_add.h"

namespace {

// A Type can be cast from any integer, so the number is checked against the declared members
// before it drives a switch or indexes a table. Callers answer a refusal with an empty result.
bool IsBoxType(Chest::Type type) {
    if (engine::IsEnumMember<Chest::Type>(static_cast<int>(type))) return true;
    engine::Log::Error("Chest: " + std::to_string(static_cast<int>(type)) + " is no box type");
    return false;
}

CelebrationReward Prize(CelebrationRewardType type, std::int32_t amount,
                        PropType powerup = PropType::_notset) {
    CelebrationReward reward;
    reward.rewardType = type;
    reward.amount = amount;
    reward.powerupType = powerup;
    return reward;
}

}  // namespace

// Each call with a valid type may change the profile's counters or flags, so it has to run once
// per opened box. An empty result means there is no scripted prize and the table decides.
std::optional<CelebrationReward> Chest::RewardOfFirstOpen(Type type) {
    if (!IsBoxType(type)) return std::nullopt;
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (type) {
        case Type::Normal: {
            // The count includes the box being opened: a profile at 0 gets 1 and the 1000 coins, a
            // profile at 1 gets 2 and the three boosters.
            const std::int32_t opened = SaturatingAdd(profile.amountOfChestesOpened(), 1);
            profile.SetAmountOfChestesOpened(opened);
            if (opened == 1) return Prize(CelebrationRewardType::coins, 1000);
            if (opened == 2) return Prize(CelebrationRewardType::powerup, 3, PropType::scorebooster);
            // The flag decides here, not the count, so the key comes with the third box or with a
            // later one if the flag is still unset.
            if (!profile.hasReceivedFirstMBKey()) {
                profile.SetHasReceivedFirstMBKey(true);
                return Prize(CelebrationRewardType::keys, 1);
            }
            return std::nullopt;
        }
        case Type::Super:
            if (!profile.hasReceivedFirstSMBKey()) {
                profile.SetHasReceivedFirstSMBKey(true);
                return Prize(CelebrationRewardType::keys, 2);
            }
            profile.SetAmountOfSuperChestesOpened(SaturatingAdd(profile.amountOfSuperChestesOpened(), 1));
            return std::nullopt;
        case Type::Mini: {
            const std::int32_t opened = SaturatingAdd(profile.amountOfMiniChestesOpened(), 1);
            profile.SetAmountOfMiniChestesOpened(opened);
            if (opened == 1) return Prize(CelebrationRewardType::powerup, 1, PropType::scorebooster);
            if (opened == 2) return Prize(CelebrationRewardType::keys, 1);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Chest::PrizeEntry> Chest::RollFromPrizeEntry(Type type) {
    if (!IsBoxType(type)) return std::nullopt;
    const auto index = static_cast<std::size_t>(type);
    // A valid box type may still have no prize table, so the index is tested on its own.
    if (index >= prizeTables().size()) return std::nullopt;
    const std::vector<PrizeEntry>& table = prizeTables()[index];
    float total = 0.0f;
    for (const PrizeEntry& entry : table) total += entry.weight;
    // Covers an empty table and one whose weights are all zero; past this point at least one
    // weight is positive, so `last` gets set below.
    if (total <= 0.0f) return std::nullopt;
    // With weights 1, 3 and 6 and a draw of 0.35 the target is 3.5; the running sums 1 and 4 pick
    // the second entry.
    const float target = total * RewardRandom::Source().value();
    float sum = 0.0f;
    const PrizeEntry* last = nullptr;
    for (const PrizeEntry& entry : table) {
        // Without this skip a draw of 0 would pick a leading entry of weight 0, since 0 <= 0
        // holds.
        if (entry.weight <= 0.0f) continue;
        sum += entry.weight;
        last = &entry;
        if (target <= sum) return entry;
    }
    // Only rounding can leave the target above the last sum.
    return *last;
}

// The scripted prize is asked for first, because that call also does the counting; when it yields
// one, the table is not drawn from.
std::optional<CelebrationReward> Chest::Roll(Type type) {
    if (!IsBoxType(type)) return std::nullopt;
    if (std::optional<CelebrationReward> scripted = RewardOfFirstOpen(type)) return scripted;
    const std::optional<PrizeEntry> entry = RollFromPrizeEntry(type);
    if (!entry) {
        engine::Log::Error("A reward was empty, how did this happen?");
        return std::nullopt;
    }
    switch (entry->itemType) {
        case CelebrationRewardType::coins:
        case CelebrationRewardType::keys:
        case CelebrationRewardType::powerup:
            break;
        default:
            return std::nullopt;
    }
    // Equal or reversed bounds give `min` without using up a random number.
    const std::int32_t amount =
        entry->max > entry->min ? RewardRandom::Source().Range(entry->min, entry->max) : entry->min;
    CelebrationReward reward = Prize(entry->itemType, amount);
    if (entry->itemType == CelebrationRewardType::powerup) reward.powerupType = entry->propType;
    // Scripted coins have returned earlier, so this report concerns coins drawn from the table.
    if (entry->itemType == CelebrationRewardType::coins && amount >= grandPrizeAmount) {
        MissionReports::PlayerDidThis(TaskTarget::ChestGrandPrize, 1, -1);
    }
    return reward;
}
