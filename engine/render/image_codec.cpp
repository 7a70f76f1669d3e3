/*
 * Converts between PNG or JPEG bytes and Color32 pixels by way of stb, turning the row order over
 * in both directions because files start at the top and the engine's images at the bottom. Both
 * functions work on memory only and report failure through an empty result.
 */
#include "engine/render/image_codec.h"

#include <cstring>

// Static stb copies, so another library that also builds stb cannot clash with ours at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, std::string* error) {
    // Keeps the public limit equal to the one compiled into stb, which does the refusing.
    static_assert(kMaxImageSide == STBI_MAX_DIMENSIONS);
    // stb takes the length as an int, so longer input is turned away before the cast.
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = "no image data";
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand the image to RGBA whatever channel count the file has; the row
    // copies rely on Color32 having that four-byte layout.
    stbi_uc* data =
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return std::nullopt;
    }
    DecodedImage image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Image files store the top row first.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, output row 0 comes from file row 2.
        const stbi_uc* src = data + static_cast<std::size_t>(h - 1 - y) * rowBytes;
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], src, rowBytes);
    }
    stbi_image_free(data);
    return image;
}

std::vector<std::uint8_t> EncodePngBottomUp(int width, int height, std::span<const Color32> pixels) {
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;
    // Image files store the top row first.
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    std::vector<Color32> topDown(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(height - 1 - y) * rowPixels],
                    &pixels[static_cast<std::size_t>(y) * rowPixels], rowPixels * sizeof(Color32));
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* begin = static_cast<std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    // width * 4 is the stride in bytes; on failure whatever was appended is discarded.
    if (!stbi_write_png_to_func(append, &out, width, height, 4, topDown.data(), width * 4)) out.clear();
    return out;
}

}  // namespace engine
