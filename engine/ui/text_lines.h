#pragma once
// Breaking text into lines that fit a width, always between whole code points: at spaces where it can,
// inside a word too long for a line, and at every '\n'.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/text.h"

namespace engine::ui {

struct LineSpan {
    std::size_t start = 0;  // bytes of the text, end excluded
    std::size_t end = 0;
};

// `maxWidth` in pixels; 0 or `wrap` off: lines end only at '\n'.
void BreakLines(std::string_view text, const TextStyle& style, float maxWidth, bool wrap,
                std::vector<LineSpan>& out);
// The end (a code point boundary at most `end`) of the longest start of [start, end) within `maxWidth`.
std::size_t CutToWidth(std::string_view text, std::size_t start, std::size_t end, const TextStyle& style,
                       float maxWidth);

}  // namespace engine::ui
