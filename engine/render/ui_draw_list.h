#pragma once
// What a 2D UI camera draws besides its 3D renderers: textured coloured quads in screen pixels ((0, 0)
// bottom-left, y up, as the camera's pixel rectangle), grouped into draw calls. Draw calls take render
// queues from 3000 up in drawing order; the camera's blended renderers are drawn among them by queue (a
// renderer two queues above a draw call shows over it). A draw call is clipped to a rectangle, fading
// over `softness` pixels inside it when that is not zero.
//
// A Clear after quads were added starts the list's next frame, numbered as no other frame of any list;
// the vertices of the frame before stay readable until the next such Clear, so quads that did not change
// can be copied over, or the whole frame taken back when nothing changed.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {

class Texture;

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::white;
};

struct UiDrawCall {
    std::shared_ptr<const Texture> texture;  // null: plain colour
    int queue = 3000;
    Rect clip;
    glm::vec2 softness{0.0f};
    std::uint32_t firstVertex = 0;  // six vertices (two triangles) a quad
    std::uint32_t vertexCount = 0;
};

class UiDrawList {
  public:
    UiDrawList();

    // Starts the next frame unless nothing was added to this one; keeps the buffers.
    void Clear();
    static constexpr int kFirstQueue = 3000;

    // Joins the last draw call when texture, clip and softness match, else starts the next one; returns
    // the queue of the draw call it joined.
    int AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                const Color& color, const std::shared_ptr<const Texture>& texture, const Rect& clip,
                glm::vec2 softness);
    // The same for quads already in vertices (six a quad, as `vertices()` holds them), all on `texture`.
    int AddQuads(std::span<const UiVertex> quadVertices, const std::shared_ptr<const Texture>& texture,
                 const Rect& clip, glm::vec2 softness);

    bool empty() const { return drawCalls_.empty(); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCall>& drawCalls() const { return drawCalls_; }

    // The frame being added to, and the one before it with its vertices (0 and none before a Clear).
    std::uint64_t frame() const { return frame_; }
    std::uint64_t previousFrame() const { return previousFrame_; }
    std::span<const UiVertex> previousVertices() const { return previous_; }
    std::span<const UiDrawCall> previousDrawCalls() const { return previousCalls_; }
    // Right after a Clear, takes the frame before back as this one, vertices and draw calls: for a frame
    // that would add the very same. Nothing is readable as the frame before then.
    void RestorePrevious();
    // Writes over the quad at `firstVertex` of this frame, its draw call left as it is: for a quad taken
    // back that changed but keeps its place, texture and clip.
    void OverwriteQuad(std::uint32_t firstVertex, const std::array<glm::vec2, 4>& corners,
                       const std::array<glm::vec2, 4>& uvs, const Color& color);

  private:
    void JoinOrStart(const std::shared_ptr<const Texture>& texture, const Rect& clip, glm::vec2 softness);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCall> drawCalls_;
    std::vector<UiVertex> previous_;
    std::vector<UiDrawCall> previousCalls_;
    std::uint64_t frame_ = 0;
    std::uint64_t previousFrame_ = 0;
};

}  // namespace engine
