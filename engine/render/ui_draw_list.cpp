#include "engine/render/ui_draw_list.h"

namespace engine {

void UiDrawList::Clear() {
    vertices_.clear();
    drawCalls_.clear();
}

int UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                        const Color& color, const std::shared_ptr<const Texture>& texture, const Rect& clip,
                        glm::vec2 softness) {
    if (drawCalls_.empty() || drawCalls_.back().texture != texture || drawCalls_.back().clip != clip ||
        drawCalls_.back().softness != softness) {
        const int queue = kFirstQueue + static_cast<int>(drawCalls_.size());
        drawCalls_.push_back(
            {texture, queue, clip, softness, static_cast<std::uint32_t>(vertices_.size()), 0});
    }
    const std::size_t at = vertices_.size();
    vertices_.resize(at + 6);
    UiVertex* v = vertices_.data() + at;
    static constexpr std::size_t kTriangles[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t k : kTriangles) *v++ = {corners[k], uvs[k], color};
    drawCalls_.back().vertexCount += 6;
    return drawCalls_.back().queue;
}

}  // namespace engine
