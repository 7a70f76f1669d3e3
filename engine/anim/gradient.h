#pragma once
// A colour over 0..1, made of colour keys and alpha keys, blended or held between keys.
#include <vector>

#include "engine/util/color.h"
#include "engine/util/enum_table.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha is ignored; alpha keys carry it
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

#define ENGINE_GRADIENT_MODE(X) X(Blend, 0) X(Fixed, 1)
ENGINE_ENUM(GradientMode, ENGINE_GRADIENT_MODE);

class Gradient {
  public:
    // White, opaque, without keys.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Blend: linear between the keys either side of `time`; Fixed: the first key at or after `time`.
    // Before the first key and after the last the end key holds; `time` is clamped to 0..1.
    Color Evaluate(float time) const;

    // Keys are sorted by time and their times clamped to 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    friend bool operator==(const Gradient&, const Gradient&);

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
