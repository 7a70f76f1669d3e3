#pragma once
// Text through SDL2_ttf with the DejaVu Sans font (regular and bold), each file opened once and set to the
// size in use. Glyphs are rendered once per size into shared atlas textures (engine/render/glyph_atlas.h);
// layout gives one quad per glyph, on the baseline. Lines break at '\n'.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/util/rect.h"

namespace engine {

class Texture2D;

struct TextStyle {
    int pixelSize = 24;  // the font's em size in pixels
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
    Rect rect;  // pixels, relative to the text's top-left corner (y up, so glyphs lie at negative y)
    Rect uv;    // in the atlas page
    std::shared_ptr<const Texture2D> page;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    glm::vec2 size{0.0f};  // width of the widest line, height of all lines
};

TextLayout LayoutText(std::string_view utf8, const TextStyle& style);
// The same into `out`, whose glyph buffer is reused.
void LayoutText(std::string_view utf8, const TextStyle& style, TextLayout& out);
glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style);
// Distance from one line's top to the next line's top.
float LineHeight(const TextStyle& style);

// Where the fonts come from; the DejaVu files of the system by default.
inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace engine
