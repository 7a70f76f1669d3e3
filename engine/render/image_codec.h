#pragma once
// PNG/JPEG decoding and PNG encoding (stb), rows bottom first as textures keep them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/util/color.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

// Refuses images wider or taller than this, so a hostile file cannot ask for gigabytes.
inline constexpr int kMaxImageSide = 8192;

// Nothing when the bytes are not a readable image; `error` then says why.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, std::string* error = nullptr);
std::vector<std::uint8_t> EncodePngBottomUp(int width, int height, std::span<const Color32> pixels);

}  // namespace engine
