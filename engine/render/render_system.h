#pragma once
// The world's drawing: keeps the enabled cameras, renderers, lights and particle systems, simulates
// particles after LateUpdate, and in the frame's drawing step culls, sorts and batches what each camera
// sees, hands it to the back-end (null until one is set) with what the UI gave the camera to draw, draws
// the overlay, serves screen captures and then sends OnBecameVisible / OnBecameInvisible.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component_kinds.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/culling_boxes.h"
#include "engine/render/overlay.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer_table.h"
#include "engine/render/stable_key_sort.h"
#include "engine/util/bounds.h"

namespace engine {

class Camera;
class Light;
class Material;
class ParticleSystem;
class Renderer;
class RenderTexture;
class ScreenTint;
class Transform;

class RenderSystem final : public WorldSystem {
  public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // The current world's render system; null when there is none yet.
    static RenderSystem* Find();

    RenderBackend& backend() { return *backend_; }
    // Null puts the null back-end back.
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    Overlay& overlay() { return overlay_; }
    // The UI quads `camera` draws this frame among its blended renderers (see ui_draw_list.h). Fill it
    // before drawing, every frame; it is emptied, keeping its buffers, once the frame is drawn.
    UiDrawList& uiDrawList(const Camera& camera);

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    // Makes room for the renderers under each root, switched off or not, to be registered besides those
    // registered now: for pooled branches whose parts switch on in the middle of a run, so that a frame
    // registering more renderers than ever before allocates nothing.
    void ReserveRoom(std::span<GameObject* const> roots);
    // A registered renderer's world matrix and box are worked out again before the next draw, its local box
    // read anew.
    void PlaceAgain(Renderer& renderer);
    // A registered renderer's material slots changed: its next draws use them.
    void MaterialsChanged(Renderer& renderer);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(ParticleSystem& particles);
    void Unregister(ParticleSystem& particles);

    // Enabled ones, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The light that lights the scene: the first enabled one.
    Light* light() const { return lights_.empty() ? nullptr : lights_.front(); }

    // Writes a PNG of the next drawn frame (this frame when asked before drawing), `superSize` times the
    // screen's size. Failures are logged.
    void RequestCapture(std::string path, int superSize);
    // Pixels of the frame last drawn (target null) or of a render texture; `rect` is clipped to the image.
    bool ReadPixels(const RenderTexture* target, RectInt& rect, std::vector<std::uint8_t>& rgba);

    std::int64_t framesDrawn() const { return frames_; }
    // Totals of the last frame, for benchmarks and tests.
    struct Stats {
        int cameras = 0;
        int visibleRenderers = 0;
        int instances = 0;
        int batches = 0;
        int particles = 0;
        int uiDrawCalls = 0;
    };
    const Stats& lastStats() const { return stats_; }

    void OnLateFrame(World& world) override;
    void OnDraw(World& world) override;
    void OnComponentGone(Component& component) override;

  private:
    struct Item;
    // What BuildPass reads of a renderer's materials, kept by its index: its one material, or how many
    // slots it has when not one (the renderer's list is read then).
    struct Draw {
        const Material* material;
        std::uint32_t slots;
        std::int64_t seenInDraw = 0;  // the frame a camera last saw it
    };
    static Draw DrawOf(const Renderer& renderer);
    class ParentMatrices;
    struct Capture {
        std::string path;
        int superSize = 1;
    };
    void UpdateRenderers(World& world);
    // Queues a renderer to be placed at the next draw.
    void QueuePlacing(Renderer& renderer);
    const std::vector<Camera*>& DrawOrder();
    SceneLighting Lighting() const;
    void BuildPass(Camera& camera, float scale);
    const ScreenTint* TintOf(const Camera& camera);
    void DrawFrame(const std::vector<Camera*>& order, const SceneLighting& lighting, float scale,
                   bool offscreen);
    void ServeCaptures(const std::vector<Camera*>& order, const SceneLighting& lighting);
    // A camera saw `renderer`, `draw` its record, this frame.
    void NoteSeen(Draw& draw, Renderer& renderer);
    void DeliverVisibility();
    // No longer counted as in view; tells nobody.
    void Hide(Renderer& renderer);

    std::unique_ptr<RenderBackend> backend_;
    Overlay overlay_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> drawOrder_;
    std::vector<std::pair<const Camera*, std::shared_ptr<UiDrawList>>> uiLists_;
    std::vector<Renderer*> renderers_;
    std::vector<Draw> draws_;  // by renderer index, as renderers_; rewritten by MaterialsChanged
    // World boxes and layer bits of renderers_, in the same order: culling reads them in one sweep, and
    // touches a renderer only when its box is in view. Layer bits are read again when any layer changed.
    CullingBoxes culling_;
    std::uint64_t layersSeen_ = 0;       // GameObject::layerChanges() when the layer bits were last read
    std::vector<std::uint32_t> inView_;  // reused by BuildPass: renderers whose boxes are in view
    RendererTable byTransform_;
    std::vector<Renderer*> unplaced_;  // renderers to place again before drawing
    std::vector<Transform*> moved_;    // the world's moved renderer transforms, taken each frame
    std::unique_ptr<ParentMatrices> parents_;
    std::uint64_t meshBoundsSeen_ = 0;  // Mesh::boundsChanges() when the boxes were last compared
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Renderer*> seen_;   // renderers out of view a camera saw this frame, each once
    std::vector<Renderer*> shown_;  // renderers in view (isVisible), as last delivered
    // Bits by place in shown_: a camera saw it this frame. After the drawing only the renderers not seen
    // again are visited, not all in view.
    std::vector<std::uint64_t> shownSeen_{0};
    int seenCount_ = 0;                                                // renderers a camera saw this frame
    std::vector<Ref<GameObject>> leftView_;                            // renderers switched off while visible
    std::vector<std::pair<Ref<GameObject>, bool>> visibilityChanges_;  // reused by DeliverVisibility
    std::vector<Ref<Component>> listeners_;                            // reused by DeliverVisibility
    std::vector<Capture> captures_;
    CameraPass pass_;
    ComponentKinds<ScreenTint> tints_;
    std::vector<Item> items_;
    StableKeySort itemOrder_;  // the order of items_ in the pass
    Stats stats_;
    std::int64_t frames_ = 0;
    bool presentPending_ = false;
    glm::ivec2 frameSize_{0};
};

}  // namespace engine
