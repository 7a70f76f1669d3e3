#pragma once
// What a widget draws, in its own space: textured quads with a colour each (the widget's colour and
// alpha are applied when drawing, so a colour change does not rebuild it).
#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

struct GeometryQuad {
    // Bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    Color color = Color::white;
    std::shared_ptr<const Texture> texture;
    // Drawn in `color` as it is, the widget lending only its alpha (marked-up text, outlines); otherwise
    // `color` is multiplied by the widget's.
    bool ownColor = false;
};

class Geometry {
  public:
    void Clear() { quads_.clear(); }
    void Reserve(std::size_t quads) { quads_.reserve(quads); }
    void AddRect(const Rect& rect, const Rect& uv, const std::shared_ptr<const Texture>& texture,
                 const Color& color = Color::white) {
        GeometryQuad& q = quads_.emplace_back();
        q.corners = {glm::vec2(rect.xMin(), rect.yMin()), glm::vec2(rect.xMax(), rect.yMin()),
                     glm::vec2(rect.xMax(), rect.yMax()), glm::vec2(rect.xMin(), rect.yMax())};
        q.uvs = {glm::vec2(uv.xMin(), uv.yMin()), glm::vec2(uv.xMax(), uv.yMin()),
                 glm::vec2(uv.xMax(), uv.yMax()), glm::vec2(uv.xMin(), uv.yMax())};
        q.color = color;
        q.texture = texture;
    }
    GeometryQuad& AddQuad() { return quads_.emplace_back(); }
    // Quads from `first` on keep their own colours.
    void MarkOwnColor(std::size_t first) {
        for (std::size_t i = first; i < quads_.size(); ++i) quads_[i].ownColor = true;
    }
    const std::vector<GeometryQuad>& quads() const { return quads_; }

  private:
    std::vector<GeometryQuad> quads_;
};

}  // namespace engine::ui
