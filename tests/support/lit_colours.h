#pragma once
// Colour checks for screenshot tests: a colour from "#RRGGBB", and whether a pixel shows a colour under some
// amount of light (and fog).
#include <cmath>
#include <cstdlib>

#include "engine/util/color.h"

namespace engine::test {

inline engine::Color Hex(const char* hex) {
    const unsigned long v = std::strtoul(hex + 1, nullptr, 16);
    return engine::Color(static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f,
                         1.0f);
}

// The same hue and saturation as `colour`, any brightness from shade to full sun.
inline bool LitShadeOf(engine::Color32 pixel, const engine::Color& colour, float tolerance) {
    const float p[3] = {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    const float c[3] = {colour.r, colour.g, colour.b};
    const float t = (p[0] * c[0] + p[1] * c[1] + p[2] * c[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (t < 0.15f || t > 1.3f) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - t * c[i]) > tolerance) return false;
    return true;
}

}  // namespace engine::test
