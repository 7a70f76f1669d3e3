/*
 * Evaluates a colour over 0..1 from two separately sorted key lists, one for colour and one for
 * alpha. SetKeys clamps and sorts the times, and Evaluate relies on that order when Sample
 * binary-searches each list. Colour and alpha keys need not share times or counts, because the two
 * are sampled apart and joined at the end.
 */
#include "engine/anim/gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// std::clamp passes NaN through, and a NaN time would break the ordering that the sort and the
// binary search need, so it becomes 0.
float ClampTime(float t) {
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

// The keys' value at `time`: `lerp(a, b, f)` blends two keys' values.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Get get) {
    if (keys.empty()) return none;
    auto after =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (after == keys.begin()) return get(keys.front());
    if (after == keys.end()) return get(keys.back());
    if (mode == GradientMode::Fixed) return get(*after);
    const Key& before = *(after - 1);
    const float span = after->time - before.time;
    // With keys at 0.2 and 0.6, time 0.3 gives f = 0.25, a quarter of the way to the later key.
    const float f = span > 0.0f ? (time - before.time) / span : 1.0f;
    return get(before) + (get(*after) - get(before)) * f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = ClampTime(k.time);
    for (auto& k : alphaKeys) k.time = ClampTime(k.time);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep the order given: two at 0.5 make a step, the first read
    // at exactly 0.5 and the last just after it.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = ClampTime(time);
    Color rgb = Sample(colorKeys_, time, mode_, Color::white, [](const GradientColorKey& k) {
        // The zero alpha is a placeholder that Evaluate overwrites from the alpha keys.
        return Color(k.color.r, k.color.g, k.color.b, 0.0f);
    });
    rgb.a = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return rgb;
}

bool operator==(const Gradient& a, const Gradient& b) {
    auto sameColor = [](const GradientColorKey& x, const GradientColorKey& y) {
        return x.color == y.color && x.time == y.time;
    };
    auto sameAlpha = [](const GradientAlphaKey& x, const GradientAlphaKey& y) {
        return x.alpha == y.alpha && x.time == y.time;
    };
    return a.mode_ == b.mode_ &&
           std::equal(a.colorKeys_.begin(), a.colorKeys_.end(), b.colorKeys_.begin(), b.colorKeys_.end(),
                      sameColor) &&
           std::equal(a.alphaKeys_.begin(), a.alphaKeys_.end(), b.alphaKeys_.begin(), b.alphaKeys_.end(),
                      sameAlpha);
}

}  // namespace engine
