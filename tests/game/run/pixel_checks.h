#pragma once
// Reading the pixels of a captured frame in the screenshot tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/image_codec.h"
#include "engine/util/color.h"

namespace ContentTesting {

// The pixel at (x, y), clamped to the image.
inline engine::Color32 PixelAt(const engine::DecodedImage& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// The pixel under a screen point.
inline engine::Color32 PixelAt(const engine::DecodedImage& image, glm::vec2 at) {
    return PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
}

// The largest difference of one channel.
inline int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether `pixel` lies within `tolerance` of a blend of `a` and `b` (edges are filtered).
inline bool BlendOf(engine::Color32 pixel, engine::Color32 a, engine::Color32 b, int tolerance) {
    for (int step = 0; step <= 16; ++step) {
        const float t = static_cast<float>(step) / 16.0f;
        const auto mixed = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
        const engine::Color32 m{static_cast<std::uint8_t>(mixed(a.r, b.r)),
                                static_cast<std::uint8_t>(mixed(a.g, b.g)),
                                static_cast<std::uint8_t>(mixed(a.b, b.b)), 255};
        if (Distance(pixel, m) <= tolerance) return true;
    }
    return false;
}

inline std::string Text(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace ContentTesting
