#pragma once
// The 2D pass drawn over every camera: textured, coloured quads in screen pixels ((0, 0) bottom-left,
// y up), drawn from the lowest depth to the highest (ties in submission order), each optionally clipped
// to a rectangle. Submit every frame before drawing (Update, LateUpdate or a system's OnLateFrame); the
// list is emptied once the frame is drawn and kept as the last frame's for tests.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/text.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {

class Texture;

struct OverlayQuad {
    // Bottom-left, bottom-right, top-right, top-left, in screen pixels.
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    Color color = Color::white;
    std::shared_ptr<const Texture> texture;  // null: plain colour
    int depth = 0;
    std::optional<Rect> clip;
};

// A line (or lines) of text as it was submitted, for tests.
struct OverlayText {
    std::string text;
    glm::vec2 topLeft{0.0f};
    TextStyle style;
    Color color = Color::white;
    int depth = 0;
    std::optional<Rect> clip;
    glm::vec2 size{0.0f};
};

class Overlay {
  public:
    void Add(OverlayQuad quad);
    void AddRect(const Rect& rect, const Color& color, int depth,
                 std::shared_ptr<const Texture> texture = nullptr, const Rect& uv = {0, 0, 1, 1},
                 const std::optional<Rect>& clip = std::nullopt);
    // Text whose first line's top-left corner is `topLeft` (rounded to whole pixels); returns its size.
    glm::vec2 AddText(std::string_view utf8, glm::vec2 topLeft, const TextStyle& style, const Color& color,
                      int depth, const std::optional<Rect>& clip = std::nullopt);

    const std::vector<OverlayQuad>& pending() const { return quads_; }
    const std::vector<OverlayQuad>& lastFrameQuads() const { return lastQuads_; }
    const std::vector<OverlayText>& lastFrameTexts() const { return lastTexts_; }

    // The render system's part: this frame's quads in drawing order, then the hand-over to "last frame".
    const std::vector<OverlayQuad>& SortedForDrawing();
    void EndFrame();

  private:
    std::vector<OverlayQuad> quads_;
    std::vector<std::pair<int, std::size_t>> order_;  // depth and submission, sorted; reused
    std::vector<OverlayQuad> sorted_;
    // This frame's texts are the first textCount_; the entries after them are kept for their buffers.
    std::vector<OverlayText> texts_;
    std::size_t textCount_ = 0;
    TextLayout layout_;  // reused by AddText
    std::vector<OverlayQuad> lastQuads_;
    std::vector<OverlayText> lastTexts_;
};

}  // namespace engine
