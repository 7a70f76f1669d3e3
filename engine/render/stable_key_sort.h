#pragma once
// Orders a list of 128-bit keys, equal keys in the order they were added. A camera's draws repeat few
// keys (one per opaque material and mesh: a few hundred draws in a few dozen groups), so each key is
// counted into its group of equal ones as it is added, and only the distinct keys are sorted. Buffers are
// kept between lists.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class StableKeySort {
  public:
    __extension__ using Key = unsigned __int128;

    // Starts a new list.
    void Clear();
    // The next key; its index is the count of keys added before it.
    void Add(Key key) {
        if (places_.size() == places_.capacity()) Grow();
        std::uint32_t group;
        for (std::size_t at = SlotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0) {
                group = NewGroup(key, at);
                break;
            }
            if (groups_[slot - 1].key == key) {
                group = slot - 1;
                break;
            }
        }
        places_.push_back({group, groups_[group].count++});
    }
    std::size_t size() const { return places_.size(); }
    // Indices of the keys added, smallest key first.
    std::span<const std::uint32_t> Sort();

  private:
    struct Group {
        Key key;
        std::uint32_t count;
        std::uint32_t slot;
        std::uint32_t first;  // where its keys go in the order
    };
    // A key's group and how many keys of its group came before it.
    struct Place {
        std::uint32_t group;
        std::uint32_t rank;
    };
    std::size_t SlotOf(Key key) const {
        const auto high = static_cast<std::uint64_t>(key >> 64), low = static_cast<std::uint64_t>(key);
        const std::uint64_t mixed = (high * 0x9e3779b97f4a7c15ull) ^ (low * 0xc2b2ae3d27d4eb4full);
        return static_cast<std::size_t>(mixed >> 40) & (slots_.size() - 1);
    }
    std::uint32_t NewGroup(Key key, std::size_t slot);
    // Room for twice as many keys in every buffer: a list allocates only when longer than any before.
    void Grow();

    std::vector<Group> groups_;
    // Open addressing, at most half full: a group's index + 1, 0 where free.
    std::vector<std::uint32_t> slots_;
    std::vector<Place> places_;         // by key
    std::vector<std::uint32_t> byKey_;  // group indices, smallest key first
    std::vector<std::uint32_t> order_;
};

}  // namespace engine
