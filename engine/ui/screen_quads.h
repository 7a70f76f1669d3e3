#pragma once
// Where a widget's quads went in a UI draw list, and what they were worked out from (the quads rebuilt,
// the widget's matrix, the camera's view and pixel rectangle, the tint). While all of that stays as it
// was, the next frame copies those vertices from the list's last frame instead of projecting each quad
// again, or keeps them where they are when the whole frame is taken back; the list keeps its buffers, so
// no way takes memory once they have grown.
#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {
class UiDrawList;
}

namespace engine::ui {

class Geometry;

// A point in clip space to screen pixels inside `pixels`.
inline glm::vec2 ClipToPixel(const glm::vec4& clip, const Rect& pixels) {
    float w = clip.w != 0 ? clip.w : 1e-12f;
    return {pixels.x + (clip.x / w * 0.5f + 0.5f) * pixels.width,
            pixels.y + (clip.y / w * 0.5f + 0.5f) * pixels.height};
}

class ScreenQuads {
  public:
    struct Source {
        const Geometry& geometry;
        int rebuilds = 0;  // of `geometry`: another count means other quads
        const glm::mat4& model;
        const glm::mat4& viewProjection;
        const Rect& pixels;
        Color tint;
    };
    // Adds the quads of `source` to `list` under `clip`; the queue of the draw call holding the first,
    // none without quads.
    std::optional<int> AddTo(UiDrawList& list, const Source& source, const Rect& clip, glm::vec2 softness);
    // Whether the last AddTo copied them from the list's last frame (or Keep kept them).
    bool copied() const { return copied_; }
    // How adding them at vertex `at` under `clip` would compare with what the list's last frame holds
    // there: the very vertices; as many, each quad in the draw call it was in (so only the vertices
    // differ); or anything else.
    enum class Fit { Same, Overwrite, None };
    Fit FitAt(const UiDrawList& list, const Source& source, const Rect& clip, glm::vec2 softness,
              std::uint32_t at) const;
    // Notes them as in `list` where they were, the list having taken its last frame back; their queue.
    std::optional<int> Keep(const UiDrawList& list);
    // As Keep, for quads that fit there to be overwritten: projects them again over their old ones.
    std::optional<int> Overwrite(UiDrawList& list, const Source& source);

  private:
    bool Unchanged(const UiDrawList& list, const Source& source) const;
    bool InPreviousFrame(const UiDrawList& list, const Geometry& geometry) const;
    bool SameDrawCalls(const UiDrawList& list, const Geometry& geometry) const;
    void Remember(const Source& source);
    // Projects each quad, handing it to `add` with its corners in pixels and its colour.
    template <class Add>
    static void ForEachProjected(const Source& source, Add&& add);
    std::optional<int> Copy(UiDrawList& list, const Geometry& geometry, const Rect& clip,
                            glm::vec2 softness) const;
    std::optional<int> Project(UiDrawList& list, const Source& source, const Rect& clip,
                               glm::vec2 softness) const;

    std::uint64_t frame_ = 0;  // the list frame they were added to; 0: none
    std::uint32_t firstVertex_ = 0;
    std::uint32_t vertexCount_ = 0;
    bool copied_ = false;
    std::optional<int> queue_;
    Rect clip_;
    glm::vec2 softness_{0.0f};
    int rebuilds_ = 0;
    glm::mat4 model_{1.0f};
    glm::mat4 viewProjection_{1.0f};
    Rect pixels_;
    Color tint_;
};

}  // namespace engine::ui
