/*
 * Collects a frame's 2D quads and texts, sorts the quads by depth for drawing and then keeps both
 * as the last frame's. Text is laid out into glyph quads that join the same list as the other
 * quads, while an OverlayText entry records what was submitted. SortedForDrawing must run before
 * EndFrame, which empties the list that its returned reference points to.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

void Overlay::Add(OverlayQuad quad) {
    quads_.push_back(std::move(quad));
}

void Overlay::AddRect(const Rect& rect, const Color& color, int depth, std::shared_ptr<const Texture> texture,
                      const Rect& uv, const std::optional<Rect>& clip) {
    OverlayQuad q;
    // Corners and uvs go round in the same order, so entry i of one belongs to entry i of the
    // other.
    q.corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.xMax(), rect.y),
                 glm::vec2(rect.xMax(), rect.yMax()), glm::vec2(rect.x, rect.yMax())};
    q.uvs = {glm::vec2(uv.x, uv.y), glm::vec2(uv.xMax(), uv.y), glm::vec2(uv.xMax(), uv.yMax()),
             glm::vec2(uv.x, uv.yMax())};
    q.color = color;
    q.texture = std::move(texture);
    q.depth = depth;
    q.clip = clip;
    quads_.push_back(std::move(q));
}

glm::vec2 Overlay::AddText(std::string_view utf8, glm::vec2 topLeft, const TextStyle& style,
                           const Color& color, int depth, const std::optional<Rect>& clip) {
    // Whole pixels keep the glyphs crisp.
    glm::vec2 origin(std::round(topLeft.x), std::round(topLeft.y));
    LayoutText(utf8, style, layout_);
    for (const GlyphQuad& g : layout_.glyphs) {
        Rect r = g.rect;
        r.x += origin.x;
        r.y += origin.y;
        AddRect(r, color, depth, g.page, g.uv, clip);
    }
    // Entries past textCount_ are leftovers whose string buffers can be reused; a new one is added
    // only when none remain.
    if (textCount_ == texts_.size()) texts_.emplace_back();
    OverlayText& text = texts_[textCount_++];
    text.text.assign(utf8);  // into the buffer the entry had two frames ago
    text.topLeft = origin;
    text.style = style;
    text.color = color;
    text.depth = depth;
    text.clip = clip;
    text.size = layout_.size;
    return layout_.size;
}

const std::vector<OverlayQuad>& Overlay::SortedForDrawing() {
    // Sorting keys that carry the submission order keeps ties in order without the buffer a stable sort
    // would allocate every frame.
    if (std::is_sorted(quads_.begin(), quads_.end(),
                       [](const OverlayQuad& a, const OverlayQuad& b) { return a.depth < b.depth; }))
        return quads_;
    // Depths 5, 0, 5 give the keys (0,1), (5,0), (5,2): the second quad comes first and the two at
    // depth 5 keep their order.
    order_.clear();
    for (std::size_t i = 0; i < quads_.size(); ++i) order_.emplace_back(quads_[i].depth, i);
    std::sort(order_.begin(), order_.end());
    sorted_.clear();
    // This leaves moved-from quads in quads_, so the swap below is needed before anyone reads it
    // again.
    for (const auto& [depth, index] : order_) sorted_.push_back(std::move(quads_[index]));
    quads_.swap(sorted_);
    return quads_;
}

void Overlay::EndFrame() {
    lastQuads_.swap(quads_);
    quads_.clear();
    // Cuts off unused leftovers first, so that lastTexts_ holds only this frame's texts. After the
    // swap, texts_ has the previous frame's entries, ready for reuse.
    texts_.resize(textCount_);
    lastTexts_.swap(texts_);
    textCount_ = 0;
}

}  // namespace engine
