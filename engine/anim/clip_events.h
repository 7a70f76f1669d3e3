#pragma once
// Internal: which of a clip's events a play position passes over as it moves, once per pass.
#include <vector>

#include "engine/anim/wrap_mode.h"

namespace engine {
class AnimationClip;
}

namespace engine::detail {

// Repeating clips fire at most this many passes in one step, whatever the step's length.
inline constexpr int kMaxPassesPerStep = 64;

// Appends, in the order playback meets them, the indices of the events of `clip` passed while the
// unwrapped play time moves from `from` to `to` (backwards when `to` < `from`). Events exactly at
// `from` count only when `includeStart`. `mode` is Once, Loop, PingPong or ClampForever.
void CollectPassedEvents(const AnimationClip& clip, double from, double to, WrapMode mode, bool includeStart,
                         std::vector<int>& out);

}  // namespace engine::detail
