/*
 * Regroups the recorded vertices of each UI draw into quads, in recorded order, and copies the
 * draw's state and camera name into each, so a test can check one quad by itself.
 */
#pragma once
// What the UI cameras drew in the last frame, quad by quad, as the null back-end recorded it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/null_render_backend.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine::testing {

struct DrawnQuad {
    std::array<glm::vec2, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
    std::array<glm::vec2, 4> uvs{};
    Color color;
    // Not owned: the pointer is copied from the recorded draw.
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    glm::vec2 softness{0.0f};
    int queue = 0;
    std::string camera;
};

inline std::vector<DrawnQuad> DrawnQuadsOf(const NullRenderBackend& backend) {
    std::vector<DrawnQuad> quads;
    const auto& frame = backend.lastFrame();
    for (const auto& draw : frame.uiDraws) {
        const std::span<const UiVertex> vertices = frame.VerticesOf(draw);
        // Takes whole groups of six only: 14 vertices give quads at 0 and 6 and the last two are
        // skipped.
        for (std::size_t v = 0; v + 6 <= vertices.size(); v += 6) {
            const UiVertex* q = &vertices[v];  // two triangles: 0 1 2, 0 2 3
            // Vertices 3 and 4 repeat corners 0 and 2, so the fourth corner is at index 5. The
            // colour is the first vertex's alone, so a gradient would not show.
            quads.push_back({{q[0].position, q[1].position, q[2].position, q[5].position},
                             {q[0].uv, q[1].uv, q[2].uv, q[5].uv},
                             q[0].color,
                             draw.texture,
                             draw.clip,
                             draw.softness,
                             draw.queue,
                             frame.cameras[draw.camera].cameraName});
        }
    }
    return quads;
}

}  // namespace engine::testing
