/*
 * Turns keys into cubic coefficients ahead of time, so that sampling needs just a segment lookup
 * and a polynomial. keys_ is the source; times_ mirrors the key times and segments_ holds one
 * cubic per neighbouring pair, so an edit has to bring both back in step, through Rebuild or, for
 * a single key, KeyInserted and KeyChanged. Keys stay sorted with distinct, finite times, which
 * the binary searches and the divisions by time differences rely on. Evaluate ends up in
 * EvaluateSlow when its hint does not fit.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A NaN time would break the sort order. Tangents are not checked, since an infinite one means a
// step.
bool IsUsable(const Keyframe& key) {
    return std::isfinite(key.time) && !std::isnan(key.value);
}

// Sorted by time; of keys that share a time the first one stays.
void Normalize(std::vector<Keyframe>& keys) {
    std::erase_if(keys, [](const Keyframe& k) { return !IsUsable(k); });
    // The sort must be stable: unique keeps the first of a run, which is then the key given first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    Normalize(keys);
    keys_ = std::move(keys);
    Rebuild();
}

void AnimationCurve::Rebuild() {
    times_.resize(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) times_[i] = keys_[i].time;
    segments_.assign(keys_.empty() ? 0 : keys_.size() - 1, Segment{});
    for (std::size_t i = 0; i < segments_.size(); ++i) ComputeSegment(i);
}

void AnimationCurve::KeyInserted(std::size_t index) {
    times_.insert(times_.begin() + static_cast<std::ptrdiff_t>(index), keys_[index].time);
    if (keys_.size() < 2) return;
    // keys_ already holds the new key. Appending to three keys gives index 3 and size 4, so the
    // blank goes to position 2, the end of the two old segments. KeyChanged then fills both
    // neighbours.
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(std::min(index, keys_.size() - 2)),
                     Segment{});
    KeyChanged(index);
}

void AnimationCurve::KeyChanged(std::size_t index) {
    // Only the segments on either side of a key depend on it.
    if (index > 0) ComputeSegment(index - 1);
    if (index < segments_.size()) ComputeSegment(index);
}

void AnimationCurve::ComputeSegment(std::size_t i) {
    const Keyframe& k0 = keys_[i];
    const Keyframe& k1 = keys_[i + 1];
    Segment& s = segments_[i];
    s = Segment{};
    s.d = k0.value;
    // With a, b and c left at zero the cubic stays at d, the first key's value.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return;  // a step
    // The Hermite basis written as a cubic in seconds since the segment's start.
    const float dt = k1.time - k0.time;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    s.c = m0;
    // From (0, 0) to (2, 4) with flat tangents, b = 12 / 4 = 3 and a = -8 / 8 = -1, so x = 1 gives
    // 2 and x = 2 gives 4.
    s.b = (3.0f * (k1.value - k0.value) - dt * (2.0f * m0 + m1)) / (dt * dt);
    s.a = (2.0f * (k0.value - k1.value) + dt * (m0 + m1)) / (dt * dt * dt);
}

float AnimationCurve::Wrap(float time) const {
    const float start = times_.front();
    const float end = times_.back();
    if (time < start) return static_cast<float>(WrapTime(time, start, end, preWrapMode_));
    if (time > end) return static_cast<float>(WrapTime(time, start, end, postWrapMode_));
    return time;
}

int AnimationCurve::FindSegment(float time) const {
    // The last segment whose start is at or before `time`.
    auto it = std::upper_bound(times_.begin(), times_.end() - 1, time);
    int index = static_cast<int>(it - times_.begin()) - 1;
    return std::clamp(index, 0, static_cast<int>(segments_.size()) - 1);
}

float AnimationCurve::EvaluateSlow(float time, int& segmentHint) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    time = Wrap(time);
    // Tested after wrapping, so the ends return their keys' exact values; a step into the last key
    // would otherwise still give the previous value there. The hint is left alone on these paths.
    if (time <= times_.front()) return keys_.front().value;
    if (time >= times_.back()) return keys_.back().value;
    segmentHint = FindSegment(time);
    return EvaluateSegment(segmentHint, time);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep their tangents, though their segments are
    // recomputed.
    if (index >= 0) SmoothTangents(index);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!IsUsable(key)) return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    const int index = static_cast<int>(it - keys_.begin());
    keys_.insert(it, key);
    KeyInserted(static_cast<std::size_t>(index));
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || !IsUsable(key)) return -1;
    // Looks for a clash before anything is erased. On a clash the key still takes the new value
    // and tangents, and its index stays the same.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) {
            Keyframe kept = key;
            kept.time = keys_[static_cast<std::size_t>(index)].time;
            keys_[static_cast<std::size_t>(index)] = kept;
            Rebuild();
            return index;
        }
    }
    keys_.erase(keys_.begin() + index);
    // Searched after the erase, so the result is the final index: with times 0, 1, 2, moving key 0
    // to 1.5 returns 1.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    const int moved = static_cast<int>(it - keys_.begin());
    keys_.insert(it, key);
    Rebuild();
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
    Rebuild();
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) return;
    const std::size_t i = static_cast<std::size_t>(index);
    float slope = 0.0f;
    if (keys_.size() >= 2) {
        // An end key stands in for its own missing neighbour. Distinct times keep the divisor
        // nonzero.
        const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& after = keys_[i + 1 == keys_.size() ? i : i + 1];
        slope = (after.value - before.value) / (after.time - before.time);
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
    KeyChanged(i);
}

}  // namespace engine
