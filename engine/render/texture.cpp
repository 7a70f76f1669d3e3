/*
 * Keeps texture pixels in CPU memory and tells the GPU side about changes through a version number
 * that Touch raises. Pixel writes such as SetPixel, Fill and ReadPixels leave the version alone,
 * so many edits can be gathered and handed over by one Apply. Resize, LoadImage and a real change
 * of wrap or filter mode raise it themselves. Pixels lie in one row-major array, bottom row first,
 * and pixel (x, y) is at y * width + x.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {
// A side of 0 or -5 becomes 1, so a texture built or resized through here has at least one pixel
// and the edge clamp in GetPixel32 has a valid range.
int ClampSide(int side) {
    return std::clamp(side, 1, kMaxImageSide);
}
}  // namespace

Texture::Texture(int width, int height) : width_(ClampSide(width)), height_(ClampSide(height)) {}

void Texture::SetWrapMode(TextureWrapMode mode) {
    // Setting the mode it already has must not raise the version, or the GPU copy would count as
    // outdated for nothing.
    if (mode == wrapMode_) return;
    wrapMode_ = mode;
    Touch();
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    Touch();
}

// ---- Texture2D
// ---------------------------------------------------------------------------------------------

Texture2D::Texture2D(int width, int height)
    : Texture(width, height),
      pixels_(static_cast<std::size_t>(width_) * height_, Color32{255, 255, 255, 255}) {}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view resourcePath) {
    auto file = Resources::ResolvePath(resourcePath, {".png"});
    if (!file) {
        Log::Error("Texture not found: " + std::string(resourcePath));
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1x1 size is only a placeholder; LoadImage replaces both size and pixels.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->SetName(std::string(file->stem()));
    return texture;
}

// Coordinates outside read the nearest edge pixel: in a texture 4 wide and 2 high, (9, 1) becomes
// (3, 1), index 1 * 4 + 3 = 7.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(GetPixel32(x, y));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Unlike reads, writes outside are dropped rather than clamped, so a shape drawn over the
    // border does not smear along the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = ToColor32(color);
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Fill(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), ToColor32(color));
}

void Texture2D::Resize(int width, int height) {
    width_ = ClampSide(width);
    height_ = ClampSide(height);
    // The old contents are not rescaled or kept; assign overwrites every pixel.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{});
    Touch();
}

void Texture2D::Apply() {
    Touch();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
    std::string error;
    auto image = DecodeImage(encoded, &error);
    // Nothing has been assigned yet, which is what leaves the texture unchanged on failure.
    if (!image) {
        Log::Error("Texture2D::LoadImage: cannot decode the image (" + error + ")");
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    Touch();
    return true;
}

// Encodes the CPU pixels, so edits not yet handed over by Apply are included.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return EncodePngBottomUp(width_, height_, pixels_);
}

// `rgba` must hold source.width * source.height * 4 bytes, tightly packed with its first row going
// to destY. Only the size of `source` is used, as its position was already applied when reading.
// The bounds are tested per pixel, so a negative destination keeps the part that overlaps.
void Texture2D::CopyIn(const std::vector<std::uint8_t>& rgba, const RectInt& source, int destX, int destY) {
    for (int row = 0; row < source.height; ++row) {
        int y = destY + row;
        if (y < 0 || y >= height_) continue;
        for (int col = 0; col < source.width; ++col) {
            int x = destX + col;
            if (x < 0 || x >= width_) continue;
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * source.width + col) * 4];
            pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
}

void Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
    RenderSystem* system = RenderSystem::Find();
    if (!system) {
        Log::Error("ReadPixels: no frame has been drawn yet");
        return;
    }
    // A copy, because the read may move the rectangle's corner, and the original corner is needed
    // to place the result.
    RectInt read = source;
    std::vector<std::uint8_t> rgba;
    // The destination shifts by as much as the corner moved: with source.x -5, read.x 0 and destX
    // 10, the first column read lands at 15, where it would have been without clipping.
    if (system->ReadPixels(nullptr, read, rgba))
        CopyIn(rgba, read, destX + (read.x - source.x), destY + (read.y - source.y));
}

void Texture2D::ReadPixels(const RenderTexture& target, const RectInt& source, int destX, int destY) {
    RenderSystem* system = RenderSystem::Find();
    if (!system) {
        Log::Error("ReadPixels: no frame has been drawn yet");
        return;
    }
    RectInt read = source;
    std::vector<std::uint8_t> rgba;
    if (system->ReadPixels(&target, read, rgba))
        CopyIn(rgba, read, destX + (read.x - source.x), destY + (read.y - source.y));
}

// ---- RenderTexture
// -----------------------------------------------------------------------------------------

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

void RenderTexture::Resize(int width, int height) {
    width_ = std::clamp(width, 1, kMaxImageSide);
    height_ = std::clamp(height, 1, kMaxImageSide);
    // The version grows even when the size stays the same.
    Touch();
}

}  // namespace engine
