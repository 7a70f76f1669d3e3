#pragma once
// Draws nothing; records what each frame asked for so tests can read it, the UI draw calls per camera
// among them (the records' buffers are reused from frame to frame). Reads give black: opaque from the
// screen, transparent from render textures.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class Texture;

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
        // The UI list it drew and the list's frame then: its vertices are read where the list keeps them.
        std::shared_ptr<const UiDrawList> ui;
        std::uint64_t uiFrame = 0;
    };
    struct UiDrawRecord {
        std::size_t camera = 0;  // index in `cameras`
        const Texture* texture = nullptr;
        int queue = 0;
        Rect clip;
        glm::vec2 softness{0.0f};
        std::uint32_t firstVertex = 0;  // in its camera's UI list, six a quad
        std::uint32_t vertexCount = 0;
    };
    // A camera's blended batches and UI draw calls as they were drawn.
    struct BlendedRecord {
        std::size_t camera = 0;
        bool ui = false;
        int queue = 0;
    };
    struct FrameRecord {
        FrameTarget target;
        std::vector<CameraRecord> cameras;
        std::vector<UiDrawRecord> uiDraws;
        std::vector<BlendedRecord> blendedOrder;
        std::size_t overlayQuads = 0;

        // The draw call's vertices as drawn. Not copied: the camera's UI list keeps the frame it drew until
        // it is filled again, after the frame is over; from then on they are gone, and this is empty.
        std::span<const UiVertex> VerticesOf(const UiDrawRecord& draw) const;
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
