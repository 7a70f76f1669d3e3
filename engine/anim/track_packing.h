#pragma once
// Internal: a clip's transform curves repacked for fast sampling. The key times of every curve of a
// path are merged into one list; between two merged times each curve is one cubic. Paths that drive
// the same properties over the same merged times share a block, stored segment after segment with
// the paths in groups of eight side by side, so a player samples all of a block's paths with one
// search and one run of multiply-adds over adjacent memory, several paths at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine::detail {

// The usual sets of curves, whose lanes players read in place: position (x, y, z), rotation
// (x, y, z, w) and scale (x, y, z), each when present, in that order.
enum class TrackLayout : std::uint8_t { Other, Position, Rotation, PositionRotation, PositionRotationScale };

struct PackedBlock {
    static constexpr std::size_t kGroupWidth = 8;  // paths per group
    TrackLayout layout = TrackLayout::Other;
    std::uint8_t count = 0;                                     // curves per path, the lanes
    std::uint32_t mask = 0;                                     // bit per ClipProperty present
    std::array<std::uint8_t, kClipPropertyCount> properties{};  // the lanes' properties, in order
    std::uint32_t paths = 0;
    std::uint32_t groups = 0;  // groups of paths, the last one padded with zeros
    std::vector<float> times;
    // Per segment, for each group and each lane: the group's a's, then its b's, c's and d's; x in
    // seconds since the segment's start.
    std::vector<float> coefficients;

    float start() const { return times.front(); }
    float end() const { return times.back(); }
    std::size_t segmentSize() const { return 4u * kGroupWidth * count * groups; }
    // The segment holding `time` (inside [start(), end()]); `hint` is the segment used last.
    int Segment(float time, int& hint) const {
        const auto i = static_cast<std::size_t>(hint);
        if (hint >= 0 && i + 1 < times.size() && time >= times[i] && time < times[i + 1]) return hint;
        return MoveSegment(time, hint);
    }
    // Every lane of every path at `time`, group by group: lane k of path p into
    // out[(p / kGroupWidth) * groupStride + kGroupWidth * k + p % kGroupWidth].
    void SampleAll(float time, int& hint, float* out, std::size_t groupStride) const;
    // The lanes of path `path` alone, into lanes[0, count).
    void SampleOne(float time, int& hint, std::uint32_t path, float* lanes) const;

  private:
    int MoveSegment(float time, int& hint) const;
    int Find(float time) const;
};

struct PackedTrack {
    // -1 when a curve repeats (loops or ping-pongs) inside the merged span: sampled curve by curve.
    std::int32_t block = -1;
    std::uint32_t path = 0;  // its place in the block
};

struct PackedTracks {
    std::vector<PackedTrack> tracks;  // one per AnimationClip::Track, in the same order
    std::vector<PackedBlock> blocks;
};

PackedTracks PackTracks(const std::vector<AnimationClip::Track>& tracks,
                        const std::vector<TransformCurve>& curves);

}  // namespace engine::detail
