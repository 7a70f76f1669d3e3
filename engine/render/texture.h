#pragma once
// Textures: pixels in RGBA8, row 0 at the bottom (texture coordinate v grows upwards).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_resource.h"
#include "engine/render/rect_int.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture {
  public:
    virtual ~Texture() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    // Grows whenever what the GPU copy is made from changes.
    std::uint64_t version() const { return version_; }
    GpuSlot& gpu() const { return gpu_; }

  protected:
    Texture(int width, int height);
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    void Touch() { ++version_; }

    int width_;
    int height_;

  private:
    std::string name_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

class RenderTexture;

class Texture2D final : public Texture {
  public:
    // Opaque white until written.
    Texture2D(int width, int height);
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;

    // A packaged PNG by resource path without extension ("Textures/Logo"); null (and an error logged)
    // when it is missing or cannot be decoded.
    static std::shared_ptr<Texture2D> Load(std::string_view resourcePath);

    Color GetPixel(int x, int y) const;  // clamped to the edges
    void SetPixel(int x, int y, const Color& color);
    Color32 GetPixel32(int x, int y) const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Row by row from the bottom; a span of the wrong length is refused with an error.
    void SetPixels32(std::span<const Color32> pixels);
    void Fill(const Color& color);
    // New size; the contents are cleared to transparent black.
    void Resize(int width, int height);
    // Hands pixel changes to the GPU copy. Until then drawing uses the old pixels.
    void Apply();

    // Replaces size and pixels from PNG (or JPEG) bytes; false, with an error logged and the texture
    // unchanged, when they cannot be decoded.
    bool LoadImage(std::span<const std::uint8_t> encoded);
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies `source` of the last drawn frame (or of `target`) to (destX, destY) here. Parts outside
    // either image are skipped. Call Apply() afterwards to draw with the result.
    void ReadPixels(const RectInt& source, int destX, int destY);
    void ReadPixels(const RenderTexture& target, const RectInt& source, int destX, int destY);

  private:
    void CopyIn(const std::vector<std::uint8_t>& rgba, const RectInt& source, int destX, int destY);
    std::vector<Color32> pixels_;
};

// A texture that cameras draw into (Camera::SetTargetTexture); it can also be sampled by materials.
class RenderTexture final : public Texture {
  public:
    RenderTexture(int width, int height);
    void Resize(int width, int height);
};

}  // namespace engine
