#pragma once
// Internal: the playing states of one animation player, in the order their clips were added. A player
// holds dozens of clips and plays two or three: the frame's passes walk these alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class AnimationState;
}

namespace engine::detail {

class PlayingStates {
  public:
    // `order` is the state's place among the player's clips.
    void Add(AnimationState& state, std::uint64_t order) {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, std::uint64_t o) { return e.first < o; });
        entries_.insert(at, {order, &state});
        Refresh();
    }
    void Remove(const AnimationState& state) {
        std::erase_if(entries_, [&state](const Entry& e) { return e.second == &state; });
        Refresh();
    }
    void Clear() {
        entries_.clear();
        states_.clear();
    }
    // Room for every clip to play at once, so starting one takes nothing from the heap.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        states_.reserve(count);
    }
    std::span<AnimationState* const> states() const { return states_; }
    bool empty() const { return states_.empty(); }

  private:
    using Entry = std::pair<std::uint64_t, AnimationState*>;
    void Refresh() {
        states_.clear();
        for (const Entry& e : entries_) states_.push_back(e.second);
    }

    std::vector<Entry> entries_;
    std::vector<AnimationState*> states_;
};

}  // namespace engine::detail
