#pragma once
// What a 2D UI camera draws besides its 3D renderers: textured coloured quads in screen pixels ((0, 0)
// bottom-left, y up, as the camera's pixel rectangle), grouped into draw calls. Draw calls take render
// queues from 3000 up in drawing order; the camera's blended renderers are drawn among them by queue (a
// renderer two queues above a draw call shows over it). A draw call is clipped to a rectangle, fading
// over `softness` pixels inside it when that is not zero.
#include <array>
#include <cstdint>
#include <memory>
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
    // Keeps the buffers for the next frame.
    void Clear();
    static constexpr int kFirstQueue = 3000;

    // Joins the last draw call when texture, clip and softness match, else starts the next one; returns
    // the queue of the draw call it joined.
    int AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                const Color& color, const std::shared_ptr<const Texture>& texture, const Rect& clip,
                glm::vec2 softness);

    bool empty() const { return drawCalls_.empty(); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCall>& drawCalls() const { return drawCalls_; }

  private:
    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCall> drawCalls_;
};

}  // namespace engine
