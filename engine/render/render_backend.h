#pragma once
// What the render system hands a drawing back-end each frame: one pass per camera (instances already
// culled, sorted and grouped into batches, and the camera's UI draw calls), the overlay quads, and reads
// of drawn pixels.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/rect_int.h"
#include "engine/render/render_settings.h"
#include "engine/render/ui_draw_list.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
struct OverlayQuad;

struct InstanceData {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};  // inverse transpose of the model matrix's 3x3 part
};

// `count` instances of one mesh with one material, starting at `first` in the pass's instance list.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct ParticleVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::white;
};

// Six vertices (two triangles) per particle.
struct ParticleBatch {
    const Material* material = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

struct CameraPass {
    const Camera* camera = nullptr;
    const RenderTexture* target = nullptr;  // null: the frame
    Rect viewport;                          // pixels of the target
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> opaque;   // front-to-back order does not matter: depth testing sorts them
    std::vector<DrawBatch> blended;  // in drawing order, back to front
    // Drawn after the opaque batches, merged with the blended ones by render queue (a UI draw call first
    // when the queues are equal); null when the camera draws no UI. Shared, so that a back-end may keep
    // reading what was drawn after the frame.
    std::shared_ptr<const UiDrawList> ui;
    std::vector<ParticleVertex> particleVertices;
    std::vector<ParticleBatch> particles;
    std::optional<Color> tint;

    void Clear();
};

// The pass's blended batches and UI draw calls in drawing order: by render queue, a UI draw call before a
// batch of the same queue.
template <class OnBatch, class OnUi>
void ForEachBlended(const CameraPass& pass, OnBatch&& onBatch, OnUi&& onUi);

struct SceneLighting {
    bool hasLight = false;
    glm::vec3 towardLight{0.0f, 1.0f, 0.0f};
    Color light;  // colour times intensity
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0;
    float fogEnd = 300;
    float fogDensity = 0.01f;
};

struct FrameTarget {
    int width = 0;  // pixels of the target
    int height = 0;
    glm::vec2 logicalSize{0.0f};               // what overlay coordinates span (the screen's size)
    const RenderTexture* offscreen = nullptr;  // null: the window
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void BeginFrame(const FrameTarget& target) = 0;
    virtual void DrawCamera(const CameraPass& pass, const SceneLighting& lighting) = 0;
    // In drawing order; coordinates in the frame target's logical size.
    virtual void DrawOverlay(std::span<const OverlayQuad> quads) = 0;
    virtual void EndFrame() = 0;
    // Shows the last frame drawn (the render system calls it just before drawing the next one, so the
    // frame stays readable in between).
    virtual void Present() = 0;
    // `rect` (inside the image) of `target`, or of the frame when null; RGBA8, bottom row first.
    virtual bool ReadPixels(const RenderTexture* target, const RectInt& rect,
                            std::vector<std::uint8_t>& rgba) = 0;
};

int RenderQueueOf(const DrawBatch& batch);

template <class OnBatch, class OnUi>
void ForEachBlended(const CameraPass& pass, OnBatch&& onBatch, OnUi&& onUi) {
    std::size_t ui = 0;
    const std::size_t uiCount = pass.ui ? pass.ui->drawCalls().size() : 0;
    for (const DrawBatch& batch : pass.blended) {
        const int queue = RenderQueueOf(batch);
        for (; ui < uiCount && pass.ui->drawCalls()[ui].queue <= queue; ++ui) onUi(pass.ui->drawCalls()[ui]);
        onBatch(batch);
    }
    for (; ui < uiCount; ++ui) onUi(pass.ui->drawCalls()[ui]);
}

}  // namespace engine
