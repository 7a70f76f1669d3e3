/*
 * Finds the events a moving play position passes, by placing each event on the unwrapped time line
 * and testing it against the step. Modes that do not repeat clamp the step to the clip and scan
 * once; Loop and PingPong scan pass by pass in the direction of play. The output is in playback
 * order as long as the clip's events are sorted by time.
 */
#include "engine/anim/clip_events.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"

namespace engine::detail {

void CollectPassedEvents(const AnimationClip& clip, double from, double to, WrapMode mode, bool includeStart,
                         std::vector<int>& out) {
    const auto& events = clip.events();
    if (events.empty()) return;
    const int count = static_cast<int>(events.size());
    const bool forward = to >= from;
    const double length = clip.length();

    // Playback reaches `u` during this step.
    auto reached = [&](double u, double start, double end) {
        if (includeStart && u == start) return true;
        // The start is left out and the end included, so steps that join end to end report an
        // event on the seam once.
        return forward ? (u > start && u <= end) : (u < start && u >= end);
    };

    // A length of zero or less also comes here, which keeps the divisions below valid.
    if ((mode != WrapMode::Loop && mode != WrapMode::PingPong) || length <= 0) {
        const double end = std::max(length, 0.0);
        const double a = std::clamp(from, 0.0, end);
        const double b = std::clamp(to, 0.0, end);
        for (int n = 0; n < count; ++n) {
            const int i = forward ? n : count - 1 - n;
            if (reached(events[static_cast<std::size_t>(i)].time, a, b)) out.push_back(i);
        }
        return;
    }

    const bool pingPong = mode == WrapMode::PingPong;
    // The passes the step touches; going backwards, the pass that ends exactly where the step ends too.
    const long long first = static_cast<long long>(std::floor(from / length));
    long long last = forward ? static_cast<long long>(std::floor(to / length))
                             : static_cast<long long>(std::ceil(to / length)) - 1;
    // The cap counts from the pass where the step starts; events in passes beyond it are not
    // reported.
    if (forward)
        last = std::min(last, first + kMaxPassesPerStep - 1);
    else
        last = std::max(std::min(last, first), first - kMaxPassesPerStep + 1);

    for (long long k = first;; k += forward ? 1 : -1) {
        // In ping-pong, odd passes run the clip backwards.
        const bool reversedPass = pingPong && (k % 2 != 0);
        const bool ascendingTime = forward != reversedPass;
        for (int n = 0; n < count; ++n) {
            const int i = ascendingTime ? n : count - 1 - n;
            const double e = events[static_cast<std::size_t>(i)].time;
            if (pingPong) {
                // A turning point belongs to one pass only: the pass met first keeps it.
                const bool atPassStart = reversedPass ? e >= length : e <= 0;
                const bool atPassEnd = reversedPass ? e <= 0 : e >= length;
                // With length 2, an event at 2 ends pass 0 and starts pass 1, both at u = 2; going
                // forward, pass 1 skips it.
                if (forward && atPassStart && k != first) continue;
                if (!forward && atPassEnd && k != first) continue;
            }
            // With length 2, an event at 0.5 falls at 2.5 in pass 1 of a loop, but at 3.5 in
            // ping-pong, where that pass runs backwards.
            const double u = static_cast<double>(k) * length + (reversedPass ? length - e : e);
            if (reached(u, from, to)) out.push_back(i);
        }
        if (k == last) break;
    }
}

}  // namespace engine::detail
