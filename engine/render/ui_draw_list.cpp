#include "engine/render/ui_draw_list.h"

#include <atomic>

namespace engine {
namespace {

// Frame numbers of every list in the process, so a frame is never mistaken for another list's.
std::atomic<std::uint64_t> gLastFrame{0};

std::uint64_t NextFrame() {
    return gLastFrame.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Two triangles, as AddQuad and OverwriteQuad both write them.
void WriteQuad(UiVertex* v, const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
               const Color& color) {
    static constexpr std::size_t kTriangles[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t k : kTriangles) *v++ = {corners[k], uvs[k], color};
}

}  // namespace

UiDrawList::UiDrawList() : frame_(NextFrame()) {}

void UiDrawList::Clear() {
    // Nothing added since the last one: that frame goes on, and the one before stays readable.
    if (vertices_.empty() && drawCalls_.empty()) return;
    previous_.swap(vertices_);
    previousCalls_.swap(drawCalls_);
    previousFrame_ = frame_;
    frame_ = NextFrame();
    vertices_.clear();
    drawCalls_.clear();
    // Each buffer holds as much as the other: a frame taken back keeps using one, and the next frame laid
    // out anew in the other must not have to grow it.
    if (vertices_.capacity() < previous_.capacity()) vertices_.reserve(previous_.capacity());
    if (drawCalls_.capacity() < previousCalls_.capacity()) drawCalls_.reserve(previousCalls_.capacity());
}

void UiDrawList::RestorePrevious() {
    vertices_.swap(previous_);
    drawCalls_.swap(previousCalls_);
    previous_.clear();
    previousCalls_.clear();
    previousFrame_ = 0;
}

void UiDrawList::JoinOrStart(const std::shared_ptr<const Texture>& texture, const Rect& clip,
                             glm::vec2 softness) {
    if (drawCalls_.empty() || drawCalls_.back().texture != texture || drawCalls_.back().clip != clip ||
        drawCalls_.back().softness != softness) {
        const int queue = kFirstQueue + static_cast<int>(drawCalls_.size());
        drawCalls_.push_back(
            {texture, queue, clip, softness, static_cast<std::uint32_t>(vertices_.size()), 0});
    }
}

int UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                        const Color& color, const std::shared_ptr<const Texture>& texture, const Rect& clip,
                        glm::vec2 softness) {
    JoinOrStart(texture, clip, softness);
    const std::size_t at = vertices_.size();
    vertices_.resize(at + 6);
    WriteQuad(vertices_.data() + at, corners, uvs, color);
    drawCalls_.back().vertexCount += 6;
    return drawCalls_.back().queue;
}

void UiDrawList::OverwriteQuad(std::uint32_t firstVertex, const std::array<glm::vec2, 4>& corners,
                               const std::array<glm::vec2, 4>& uvs, const Color& color) {
    if (static_cast<std::size_t>(firstVertex) + 6 > vertices_.size()) return;
    WriteQuad(vertices_.data() + firstVertex, corners, uvs, color);
}

int UiDrawList::AddQuads(std::span<const UiVertex> quadVertices,
                         const std::shared_ptr<const Texture>& texture, const Rect& clip,
                         glm::vec2 softness) {
    JoinOrStart(texture, clip, softness);
    vertices_.insert(vertices_.end(), quadVertices.begin(), quadVertices.end());
    drawCalls_.back().vertexCount += static_cast<std::uint32_t>(quadVertices.size());
    return drawCalls_.back().queue;
}

}  // namespace engine
