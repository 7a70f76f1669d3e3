#pragma once
// Internal: a clip's transform curves repacked per path for fast sampling. The key times of every
// curve of a path are merged into one list; between two merged times each curve is one cubic, stored
// side by side, so a sample takes one search and a short run of multiply-adds over adjacent memory.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine::detail {

struct PackedTrack {
    // False when a curve repeats (loops or ping-pongs) inside the merged span: sampled curve by curve.
    bool usable = false;
    // The usual sets of curves, whose lanes players read in place: position (x, y, z), rotation
    // (x, y, z, w) and scale (x, y, z), each when present, in that order.
    enum class Layout : std::uint8_t { Other, Position, Rotation, PositionRotation, PositionRotationScale };
    Layout layout = Layout::Other;
    std::uint8_t count = 0;   // curves in the track
    std::uint8_t padded = 0;  // count rounded up to a multiple of 4
    std::uint32_t mask = 0;   // bit per ClipProperty present
    std::array<std::uint8_t, kClipPropertyCount> properties{};
    std::vector<float> times;
    // Per segment: `padded` a's, then as many b's, c's and d's (zero past `count`); x in seconds since
    // the segment's start.
    std::vector<float> coefficients;

    // The track's values at `time` (inside [times.front(), times.back()]), in the order of
    // `properties`, into `lanes` (room for kMaxLanes); `hint` is the segment used last.
    static constexpr int kMaxLanes = 16;
    void Sample(float time, int& hint, float* lanes) const {
        const int last = static_cast<int>(times.size()) - 2;
        int i = hint;
        if (i < 0 || i > last || time < times[static_cast<std::size_t>(i)] ||
            time >= times[static_cast<std::size_t>(i) + 1]) {
            if (i >= 0 && i < last && time >= times[static_cast<std::size_t>(i) + 1] &&
                time < times[static_cast<std::size_t>(i) + 2])
                ++i;
            else
                i = Find(time);
            hint = i;
        }
        // Four curves at a time: the coefficients of a segment lie in runs of `padded` a's, b's, c's, d's.
        using Float4 = float __attribute__((vector_size(16)));
        const float x = time - times[static_cast<std::size_t>(i)];
        const Float4 vx = {x, x, x, x};
        const float* a = coefficients.data() + static_cast<std::size_t>(i) * padded * 4u;
        for (int q = 0; q < padded; q += 4) {
            Float4 va, vb, vc, vd;
            __builtin_memcpy(&va, a + q, sizeof va);
            __builtin_memcpy(&vb, a + padded + q, sizeof vb);
            __builtin_memcpy(&vc, a + 2 * padded + q, sizeof vc);
            __builtin_memcpy(&vd, a + 3 * padded + q, sizeof vd);
            const Float4 v = ((va * vx + vb) * vx + vc) * vx + vd;
            __builtin_memcpy(lanes + q, &v, sizeof v);
        }
    }
    int Find(float time) const;
};

struct PackedTracks {
    std::vector<PackedTrack> tracks;  // one per AnimationClip::Track, in the same order
};

PackedTrack PackTrack(const AnimationClip::Track& track, const std::vector<TransformCurve>& curves);

}  // namespace engine::detail
