#pragma once
// A float over time, made of Hermite keys (value plus incoming and outgoing slope), with wrap modes
// before the first key and after the last.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/anim/wrap_mode.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes in value per second; an infinite slope holds the key's value up to the next key (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; of keys that share a time the first one stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line; one key when both times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, so the value eases out of the start and into the end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const {
        int hint = 0;
        return Evaluate(time, hint);
    }
    // The same, searching from the segment used last; players keep one hint per curve they sample.
    float Evaluate(float time, int& segmentHint) const {
        const int segments = static_cast<int>(segments_.size());
        // The usual case, inline: inside the keys and in the hinted segment or the next.
        if (segments > 0 && time > times_.front() && time < times_.back()) {
            int i = segmentHint;
            if (i >= 0 && i < segments && times_[static_cast<std::size_t>(i)] <= time) {
                if (time < times_[static_cast<std::size_t>(i) + 1]) return EvaluateSegment(i, time);
                if (i + 1 < segments && time < times_[static_cast<std::size_t>(i) + 2]) {
                    segmentHint = i + 1;
                    return EvaluateSegment(i + 1, time);
                }
            }
        }
        return EvaluateSlow(time, segmentHint);
    }

    // A key with smooth tangents; -1 (and no change) when a key already stands at that time.
    int AddKey(float time, float value);
    // The key with its own tangents; -1 when a key already stands at that time.
    int AddKey(const Keyframe& key);
    // Replaces key `index` and returns its new index. When another key stands at key.time, the key
    // keeps its old time instead. -1 for an index out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);
    void ClearKeys() { SetKeys({}); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
    // Time of the first and of the last key (0 without keys).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // Automatic tangents of key `index`: both slopes set to the slope through its neighbours
    // (v[i+1] - v[i-1]) / (t[i+1] - t[i-1]); an end key takes the slope of its one segment.
    void SmoothTangents(int index);

    // Segment `index` (from key index to key index + 1) as v = ((a x + b) x + c) x + d, x in seconds
    // since the segment's first key; for samplers that repack curves.
    struct Cubic {
        float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    };
    Cubic segment(int index) const { return segments_[static_cast<std::size_t>(index)]; }
    int segmentCount() const { return static_cast<int>(segments_.size()); }

    WrapMode preWrapMode() const { return preWrapMode_; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
        return a.keys_ == b.keys_ && a.preWrapMode_ == b.preWrapMode_ && a.postWrapMode_ == b.postWrapMode_;
    }

  private:
    using Segment = Cubic;
    void Rebuild();
    void KeyInserted(std::size_t index);
    void KeyChanged(std::size_t index);
    void ComputeSegment(std::size_t index);
    float Wrap(float time) const;
    float EvaluateSegment(int segment, float time) const {
        const Segment& s = segments_[static_cast<std::size_t>(segment)];
        const float x = time - times_[static_cast<std::size_t>(segment)];
        return ((s.a * x + s.b) * x + s.c) * x + s.d;
    }
    float EvaluateSlow(float time, int& segmentHint) const;
    int FindSegment(float time) const;

    std::vector<Keyframe> keys_;
    std::vector<float> times_;
    std::vector<Segment> segments_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
