#pragma once
// Colour markup in label text: "[rrggbb]" starts a colour, "[-]" returns to the one before. Anything
// else in brackets, a "[-]" with nothing to close, and every tag while markup is off, is shown as written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/color.h"

namespace engine::ui {

// From `start` (a byte of the plain text) on, the glyphs take `color`, or the label's when none.
struct ColorRun {
    std::size_t start = 0;
    std::optional<Color> color;
};

struct MarkedText {
    std::string plain;
    std::vector<ColorRun> runs;  // in order; the first starts at 0
    // The colours left open while parsing, kept so that parsing again takes nothing from the heap.
    std::vector<Color> open;
};

void ParseMarkup(std::string_view text, bool enabled, MarkedText& out);
// The colour in force at byte `index` of the plain text.
std::optional<Color> ColorAt(const MarkedText& text, std::size_t index);

}  // namespace engine::ui
