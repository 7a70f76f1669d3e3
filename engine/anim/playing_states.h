#pragma once
// Internal: the playing states of one animation player, in the order their clips were added. A player
// holds dozens of clips and plays two or three: the frame's passes walk these alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/animation_state.h"

namespace engine::detail {

class PlayingStates {
  public:
    // In its place by when its clip was added.
    void Add(AnimationState& state) {
        auto at =
            std::lower_bound(states_.begin(), states_.end(), state.order_,
                             [](const AnimationState* s, std::uint64_t order) { return s->order_ < order; });
        states_.insert(at, &state);
    }
    void Remove(const AnimationState& state) { std::erase(states_, &state); }
    void Clear() { states_.clear(); }
    // Room for every clip to play at once, so starting one takes nothing from the heap.
    void Reserve(std::size_t count) { states_.reserve(count); }
    std::span<AnimationState* const> states() const { return states_; }
    bool empty() const { return states_.empty(); }

  private:
    std::vector<AnimationState*> states_;
};

}  // namespace engine::detail
