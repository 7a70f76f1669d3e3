#pragma once
// How a clip or a curve carries on past its end. Curves read Once, Default and ClampForever as a clamp.
#include <algorithm>
#include <cmath>

#include "engine/util/enum_table.h"

namespace engine {

#define ENGINE_WRAP_MODE(X) X(Default, 0) X(Once, 1) X(Loop, 2) X(PingPong, 4) X(ClampForever, 8)
ENGINE_ENUM(WrapMode, ENGINE_WRAP_MODE);

// `t` mapped into [start, end] by the mode; clamps for the non-repeating modes.
inline double WrapTime(double t, double start, double end, WrapMode mode) {
    const double span = end - start;
    if (span <= 0) return start;
    if (mode == WrapMode::Loop) {
        const double local = std::clamp((t - start) - span * std::floor((t - start) / span), 0.0, span);
        return start + local;
    }
    if (mode == WrapMode::PingPong) {
        const double period = 2 * span;
        const double local = std::clamp((t - start) - period * std::floor((t - start) / period), 0.0, period);
        return start + (local <= span ? local : period - local);
    }
    return std::clamp(t, start, end);
}

}  // namespace engine
