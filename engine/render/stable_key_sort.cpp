/*
 * Sorts by counting: Add files each key under its group, and Sort orders the distinct groups, then
 * computes each key's final place from its group's start and its rank within it.
 */
#include "engine/render/stable_key_sort.h"

#include <algorithm>
#include <bit>

namespace engine {

void StableKeySort::Clear() {
    // Frees just the slots in use, so the cost follows the number of groups, not the table size;
    // it must run before groups_ is emptied.
    for (const Group& group : groups_) slots_[group.slot] = 0;
    groups_.clear();
    places_.clear();
}

std::uint32_t StableKeySort::NewGroup(Key key, std::size_t slot) {
    const auto group = static_cast<std::uint32_t>(groups_.size());
    groups_.push_back({key, 0, static_cast<std::uint32_t>(slot), 0});
    slots_[slot] = group + 1;
    return group;
}

void StableKeySort::Grow() {
    const std::size_t keys = std::max<std::size_t>(64, 2 * places_.capacity());
    places_.reserve(keys);
    groups_.reserve(keys);
    byKey_.reserve(keys);
    order_.reserve(keys);
    // The size must be a power of two for the masks to work: 64 keys give 128 slots. Group indices
    // stay the same, so places_ remains valid.
    slots_.assign(2 * std::bit_ceil(keys), 0);
    for (std::uint32_t g = 0; g < groups_.size(); ++g) {
        std::size_t at = SlotOf(groups_[g].key);
        while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = g + 1;
        groups_[g].slot = static_cast<std::uint32_t>(at);
    }
}

std::span<const std::uint32_t> StableKeySort::Sort() {
    byKey_.resize(groups_.size());
    for (std::uint32_t g = 0; g < byKey_.size(); ++g) byKey_[g] = g;
    // The keys here are distinct, so an unstable sort is enough. Adding 5, 3, 5 gives group 0 (5,
    // twice) and group 1 (3, once); 3 starts at 0 and 5 at 1, so the result is 1, 0, 2.
    std::sort(byKey_.begin(), byKey_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return groups_[a].key < groups_[b].key; });
    std::uint32_t first = 0;
    for (std::uint32_t g : byKey_) {
        groups_[g].first = first;
        first += groups_[g].count;
    }
    // Each key's place is known from its rank: no key waits for the one before.
    order_.resize(places_.size());
    for (std::uint32_t i = 0; i < places_.size(); ++i)
        order_[groups_[places_[i].group].first + places_[i].rank] = i;
    return order_;
}

}  // namespace engine
