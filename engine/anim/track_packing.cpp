#include "engine/anim/track_packing.h"

#include <algorithm>

namespace engine::detail {

int PackedTrack::Find(float time) const {
    auto it = std::upper_bound(times.begin(), times.end() - 1, time);
    const int index = static_cast<int>(it - times.begin()) - 1;
    return std::clamp(index, 0, static_cast<int>(times.size()) - 2);
}

PackedTrack PackTrack(const AnimationClip::Track& track, const std::vector<TransformCurve>& curves) {
    PackedTrack packed;
    std::vector<const AnimationCurve*> used;
    for (int p = 0; p < kClipPropertyCount; ++p) {
        const int index = track.curves[static_cast<std::size_t>(p)];
        if (index < 0) continue;
        packed.properties[used.size()] = static_cast<std::uint8_t>(p);
        packed.mask |= 1u << p;
        used.push_back(&curves[static_cast<std::size_t>(index)].curve);
    }
    packed.count = static_cast<std::uint8_t>(used.size());
    packed.padded = static_cast<std::uint8_t>((used.size() + 3) / 4 * 4);
    constexpr std::uint32_t kPosition = 0x7u << static_cast<int>(ClipProperty::PositionX);
    constexpr std::uint32_t kRotation = 0xFu << static_cast<int>(ClipProperty::RotationX);
    constexpr std::uint32_t kScale = 0x7u << static_cast<int>(ClipProperty::ScaleX);
    if (packed.mask == kPosition)
        packed.layout = PackedTrack::Layout::Position;
    else if (packed.mask == kRotation)
        packed.layout = PackedTrack::Layout::Rotation;
    else if (packed.mask == (kPosition | kRotation))
        packed.layout = PackedTrack::Layout::PositionRotation;
    else if (packed.mask == (kPosition | kRotation | kScale))
        packed.layout = PackedTrack::Layout::PositionRotationScale;
    for (const AnimationCurve* c : used)
        for (const Keyframe& k : c->keys()) packed.times.push_back(k.time);
    std::sort(packed.times.begin(), packed.times.end());
    packed.times.erase(std::unique(packed.times.begin(), packed.times.end()), packed.times.end());
    if (packed.times.size() < 2 || used.empty()) return packed;
    const float start = packed.times.front();
    const float end = packed.times.back();
    for (const AnimationCurve* c : used) {
        // Only a clamped curve is a constant where its keys stop.
        auto repeats = [](WrapMode m) { return m == WrapMode::Loop || m == WrapMode::PingPong; };
        if ((repeats(c->preWrapMode()) && c->startTime() > start) ||
            (repeats(c->postWrapMode()) && c->endTime() < end))
            return packed;
    }

    const std::size_t segments = packed.times.size() - 1;
    const std::size_t n = packed.padded;
    packed.coefficients.assign(segments * n * 4, 0.0f);
    for (std::size_t j = 0; j < segments; ++j) {
        const float t0 = packed.times[j];
        const float middle = 0.5f * (t0 + packed.times[j + 1]);
        float* out = packed.coefficients.data() + j * n * 4;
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
                a = q.a;
                b = 3.0 * q.a * h + q.b;
                cc = (3.0 * q.a * h + 2.0 * q.b) * h + q.c;
                d = ((q.a * h + q.b) * h + q.c) * h + q.d;
            }
            out[k] = static_cast<float>(a);
            out[n + k] = static_cast<float>(b);
            out[2 * n + k] = static_cast<float>(cc);
            out[3 * n + k] = static_cast<float>(d);
        }
    }
    packed.usable = true;
    return packed;
}

}  // namespace engine::detail
