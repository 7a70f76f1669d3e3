#pragma once
// Draws nothing; records what each frame asked for so tests can read it. Reads give black: opaque from
// the screen, transparent from render textures.
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
  public:
    struct CameraRecord {
        std::string cameraName;
        const RenderTexture* target = nullptr;
        Rect viewport;
        CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
        Color background;
        std::size_t instances = 0;
        std::size_t batches = 0;
        std::size_t particles = 0;
        std::optional<Color> tint;
    };
    struct FrameRecord {
        FrameTarget target;
        std::vector<CameraRecord> cameras;
        std::size_t overlayQuads = 0;
    };

    const char* name() const override { return "null"; }
    void BeginFrame(const FrameTarget& target) override;
    void DrawCamera(const CameraPass& pass, const SceneLighting& lighting) override;
    void DrawOverlay(std::span<const OverlayQuad> quads) override;
    void EndFrame() override;
    void Present() override { ++presents_; }
    bool ReadPixels(const RenderTexture* target, const RectInt& rect,
                    std::vector<std::uint8_t>& rgba) override;

    // The last complete frame (the screen's, not an offscreen capture's).
    const FrameRecord& lastFrame() const { return last_; }
    const SceneLighting& lastLighting() const { return lighting_; }
    int framesDrawn() const { return frames_; }
    int presents() const { return presents_; }

  private:
    FrameRecord current_;
    FrameRecord last_;
    SceneLighting lighting_;
    int frames_ = 0;
    int presents_ = 0;
};

}  // namespace engine
