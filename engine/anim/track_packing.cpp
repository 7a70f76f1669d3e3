/*
 * Packs transform curves so that many paths can be sampled together. PackTracks has Repack rewrite
 * each track as cubics over the merged key times of its curves, groups tracks with equal
 * properties and times into one PackedBlock, and lets Fill interleave their coefficients. Sampling
 * finds the time's segment, starting from a hint the caller keeps, and evaluates the cubics at the
 * offset from that segment's start. Fill and the two samplers share one coefficient layout and
 * must change together.
 */
#include "engine/anim/track_packing.h"

#include <algorithm>
#include <cstddef>

#include "engine/anim/float4.h"

namespace engine::detail {

// Searches all times but the last, so the end time belongs to the last segment. With times 0, 1,
// 2, time 0.5 gives 0, times 1 and 2 both give 1, and -1 is clamped to 0. Needs at least two
// times, which Repack ensures.
int PackedBlock::Find(float time) const {
    auto it = std::upper_bound(times.begin(), times.end() - 1, time);
    const int index = static_cast<int>(it - times.begin()) - 1;
    return std::clamp(index, 0, static_cast<int>(times.size()) - 2);
}

// Off the hinted segment: usually into the next one, as time moves on.
int PackedBlock::MoveSegment(float time, int& hint) const {
    const int last = static_cast<int>(times.size()) - 2;
    int i = hint;
    // The test i < last keeps the read at i + 2 in bounds. With times 0, 1, 2, 3 and hint 0, time
    // 1.5 steps to 1; a jump to 2.5, a step back or a negative hint falls through to the search.
    if (i >= 0 && i < last && time >= times[static_cast<std::size_t>(i) + 1] &&
        time < times[static_cast<std::size_t>(i) + 2])
        ++i;
    else
        i = Find(time);
    hint = i;
    return i;
}

// Writes lane k of path g * w + h to out[g * groupStride + w * k + h]. Whole groups are written,
// so out needs room for the unused columns of the last group as well, and groupStride must be at
// least w * count to keep groups apart.
void PackedBlock::SampleAll(float time, int& hint, float* out, std::size_t groupStride) const {
    constexpr std::size_t w = kGroupWidth;
    const int i = Segment(time, hint);
    // The offset is not clamped: a time outside the keys extends the first or last cubic.
    const Float4 x = Splat4(time - times[static_cast<std::size_t>(i)]);
    const float* c = coefficients.data() + static_cast<std::size_t>(i) * segmentSize();
    // The coefficient pointer runs straight through the segment: for each group and lane come w
    // values of a, then of b, c and d. Each is loaded four at a time, so w must be a multiple of
    // 4.
    for (std::size_t g = 0; g < groups; ++g, out += groupStride)
        for (std::size_t k = 0; k < count; ++k, c += 4 * w)
            for (std::size_t h = 0; h < w; h += 4)
                Store4(out + w * k + h,
                       ((Load4(c + h) * x + Load4(c + w + h)) * x + Load4(c + 2 * w + h)) * x +
                           Load4(c + 3 * w + h));
}

void PackedBlock::SampleOne(float time, int& hint, std::uint32_t path, float* lanes) const {
    constexpr std::size_t w = kGroupWidth;
    const int i = Segment(time, hint);
    const float x = time - times[static_cast<std::size_t>(i)];
    // Goes to the segment, then to the path's group (path / w), then to its column (path % w).
    // From there a, b, c and d lie w floats apart, and the next lane 4 * w further on.
    const float* c = coefficients.data() + static_cast<std::size_t>(i) * segmentSize() +
                     4 * w * count * (path / w) + path % w;
    for (std::size_t k = 0; k < count; ++k, c += 4 * w)
        lanes[k] = ((c[0] * x + c[w]) * x + c[2 * w]) * x + c[3 * w];
}

namespace {

// One path's curves as cubics over its merged key times, before it joins a block.
struct Repacked {
    std::uint32_t mask = 0;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kClipPropertyCount> properties{};
    std::vector<float> times;
    std::vector<std::array<float, 4>> cubics;  // a, b, c, d of segment j, lane k at j * count + k
};

TrackLayout LayoutOf(std::uint32_t mask) {
    // Relies on the x, y, z (and w) values of each property being consecutive in ClipProperty.
    // Only exact sets match: position with scale, or a lone x, is Other.
    constexpr std::uint32_t kPosition = 0x7u << static_cast<int>(ClipProperty::PositionX);
    constexpr std::uint32_t kRotation = 0xFu << static_cast<int>(ClipProperty::RotationX);
    constexpr std::uint32_t kScale = 0x7u << static_cast<int>(ClipProperty::ScaleX);
    if (mask == kPosition) return TrackLayout::Position;
    if (mask == kRotation) return TrackLayout::Rotation;
    if (mask == (kPosition | kRotation)) return TrackLayout::PositionRotation;
    if (mask == (kPosition | kRotation | kScale)) return TrackLayout::PositionRotationScale;
    return TrackLayout::Other;
}

// False when the track cannot be repacked (see PackedTrack::block).
bool Repack(const AnimationClip::Track& track, const std::vector<TransformCurve>& curves, Repacked& out) {
    std::vector<const AnimationCurve*> used;
    // Lanes are numbered in ascending property order, so two tracks with the same mask also agree
    // on what each lane means. PackTracks depends on this when it compares masks alone.
    for (int p = 0; p < kClipPropertyCount; ++p) {
        const int index = track.curves[static_cast<std::size_t>(p)];
        if (index < 0) continue;
        out.properties[used.size()] = static_cast<std::uint8_t>(p);
        out.mask |= 1u << p;
        used.push_back(&curves[static_cast<std::size_t>(index)].curve);
    }
    out.count = static_cast<std::uint8_t>(used.size());
    for (const AnimationCurve* c : used)
        for (const Keyframe& k : c->keys()) out.times.push_back(k.time);
    std::sort(out.times.begin(), out.times.end());
    // Only exactly equal times merge; times that differ slightly leave a short segment between
    // them.
    out.times.erase(std::unique(out.times.begin(), out.times.end()), out.times.end());
    // A single distinct time makes no segment. This also guards the front() and back() calls
    // below.
    if (out.times.size() < 2 || used.empty()) return false;
    const float start = out.times.front();
    const float end = out.times.back();
    for (const AnimationCurve* c : used) {
        // Only a clamped curve is a constant where its keys stop.
        auto repeats = [](WrapMode m) { return m == WrapMode::Loop || m == WrapMode::PingPong; };
        // A looping curve with keys from 0 to 1 beside one with keys from 0 to 2 would have to
        // repeat between 1 and 2, which the constant used there cannot express.
        if ((repeats(c->preWrapMode()) && c->startTime() > start) ||
            (repeats(c->postWrapMode()) && c->endTime() < end))
            return false;
    }

    const std::size_t segments = out.times.size() - 1;
    out.cubics.assign(segments * used.size(), {});
    for (std::size_t j = 0; j < segments; ++j) {
        const float t0 = out.times[j];
        // Every key time is among the merged times, so no curve has a key inside the span. Testing
        // its middle picks the curve's segment without ties at the ends.
        const float middle = 0.5f * (t0 + out.times[j + 1]);
        for (std::size_t k = 0; k < used.size(); ++k) {
            const AnimationCurve& c = *used[k];
            double a = 0, b = 0, cc = 0, d = 0;
            if (c.length() == 1 || middle <= c.startTime()) {
                d = c.keys().front().value;
            } else if (middle >= c.endTime()) {
                d = c.keys().back().value;
            } else {
                // The curve's segment that holds this span, moved to start at t0.
                const auto& keys = c.keys();
                auto after = std::upper_bound(keys.begin(), keys.end(), middle,
                                              [](float t, const Keyframe& key) { return t < key.time; });
                const int s = static_cast<int>(after - keys.begin()) - 1;
                const AnimationCurve::Cubic q = c.segment(s);
                const double h = static_cast<double>(t0) - keys[static_cast<std::size_t>(s)].time;
                // Expands the cubic around t0, with h the distance from the curve's own key. For x
                // cubed and h = 2 the result is 1, 6, 12, 8, which is (x + 2) cubed. Doubles hold
                // the intermediate sums until the result is stored as float.
                a = q.a;
                b = 3.0 * q.a * h + q.b;
                cc = (3.0 * q.a * h + 2.0 * q.b) * h + q.c;
                d = ((q.a * h + q.b) * h + q.c) * h + q.d;
            }
            out.cubics[j * used.size() + k] = {static_cast<float>(a), static_cast<float>(b),
                                               static_cast<float>(cc), static_cast<float>(d)};
        }
    }
    return true;
}

void Fill(PackedBlock& block, const std::vector<const Repacked*>& members) {
    constexpr std::size_t w = PackedBlock::kGroupWidth;
    block.paths = static_cast<std::uint32_t>(members.size());
    // Rounds up: w + 1 members take 2 groups, leaving w - 1 columns that keep the zeros assigned
    // below. It has to be set before segmentSize() is used, since a segment spans all groups.
    block.groups = static_cast<std::uint32_t>((block.paths + w - 1) / w);
    const std::size_t segments = block.times.size() - 1;
    block.coefficients.assign(segments * block.segmentSize(), 0.0f);
    for (std::size_t p = 0; p < members.size(); ++p)
        for (std::size_t j = 0; j < segments; ++j)
            for (std::size_t k = 0; k < block.count; ++k) {
                const auto& cubic = members[p]->cubics[j * block.count + k];
                float* at = block.coefficients.data() + j * block.segmentSize() +
                            4 * w * (block.count * (p / w) + k) + p % w;
                for (std::size_t c = 0; c < 4; ++c) at[w * c] = cubic[c];
            }
}

}  // namespace

PackedTracks PackTracks(const std::vector<AnimationClip::Track>& tracks,
                        const std::vector<TransformCurve>& curves) {
    PackedTracks packed;
    packed.tracks.resize(tracks.size());
    // Sized once and never grown, because members keeps pointers into it until Fill has run.
    std::vector<Repacked> repacked(tracks.size());
    std::vector<std::vector<const Repacked*>> members;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Repacked& r = repacked[i];
        // A track that cannot be repacked keeps its default PackedTrack.
        if (!Repack(tracks[i], curves, r)) continue;
        auto same = std::find_if(packed.blocks.begin(), packed.blocks.end(), [&r](const PackedBlock& b) {
            return b.mask == r.mask && b.times == r.times;
        });
        if (same == packed.blocks.end()) {
            PackedBlock block;
            block.layout = LayoutOf(r.mask);
            block.count = r.count;
            block.mask = r.mask;
            block.properties = r.properties;
            block.times = r.times;
            packed.blocks.push_back(std::move(block));
            members.emplace_back();
            same = packed.blocks.end() - 1;
        }
        const auto b = static_cast<std::size_t>(same - packed.blocks.begin());
        // The member count before the push is the path's index in the block, and Fill places
        // coefficients by that same order.
        packed.tracks[i] =
            PackedTrack{static_cast<std::int32_t>(b), static_cast<std::uint32_t>(members[b].size())};
        members[b].push_back(&r);
    }
    // Filling waits until all tracks are assigned, as the number of groups depends on the final
    // member count.
    for (std::size_t b = 0; b < packed.blocks.size(); ++b) Fill(packed.blocks[b], members[b]);
    return packed;
}

}  // namespace engine::detail
