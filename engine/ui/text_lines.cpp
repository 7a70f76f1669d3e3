/*
 * Splits text into byte ranges by measuring ever longer pieces against a width. BreakLines cuts at
 * newlines and passes each paragraph to BreakParagraph when wrapping is on; CutToWidth finds how
 * much of one range fits. The ranges index the caller's text and copy nothing.
 */
#include "engine/ui/text_lines.h"

#include "engine/render/utf8.h"

namespace engine::ui {
namespace {

float WidthOf(std::string_view text, std::size_t start, std::size_t end, const TextStyle& style) {
    return MeasureText(text.substr(start, end - start), style).x;
}

void BreakParagraph(std::string_view text, std::size_t start, std::size_t end, const TextStyle& style,
                    float maxWidth, std::vector<LineSpan>& out) {
    std::size_t lineStart = start;
    std::size_t lastSpace = std::string_view::npos;
    for (std::size_t i = start; i < end;) {
        std::size_t at = i;
        NextCodePoint(text, i);
        if (text[at] == ' ') {
            lastSpace = at;
            continue;  // a space at a line's end may overhang
        }
        if (WidthOf(text, lineStart, i, style) <= maxWidth) continue;
        // Go back to the last space, which then belongs to neither line. If five equally wide
        // letters fit, "ab cdef" overflows at "e" and becomes [0, 2) and [3, 7).
        if (lastSpace != std::string_view::npos && lastSpace > lineStart) {
            out.push_back({lineStart, lastSpace});
            lineStart = lastSpace + 1;
            lastSpace = std::string_view::npos;
            // A word wider than a whole line breaks inside it.
            if (at > lineStart && WidthOf(text, lineStart, i, style) > maxWidth) {
                out.push_back({lineStart, at});
                lineStart = at;
            }
        } else if (at > lineStart) {
            // Reached only past the line's first code point, so one wider than the whole line
            // stays on it and no empty line is made.
            out.push_back({lineStart, at});
            lineStart = at;
        }
    }
    // Added even when empty, so a blank paragraph keeps its line.
    out.push_back({lineStart, end});
}

}  // namespace

std::size_t CutToWidth(std::string_view text, std::size_t start, std::size_t end, const TextStyle& style,
                       float maxWidth) {
    std::size_t fit = start;
    for (std::size_t i = start; i < end;) {
        NextCodePoint(text, i);
        // A code point that runs over the end is left out. If not even the first fits, the result
        // is the start.
        if (i > end || WidthOf(text, start, i, style) > maxWidth) break;
        fit = i;
    }
    return fit;
}

void BreakLines(std::string_view text, const TextStyle& style, float maxWidth, bool wrap,
                std::vector<LineSpan>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        // Text ending in a newline gets a last empty line: "a\n" gives [0, 1) and [2, 2). Empty
        // text gives one empty line.
        std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        if (wrap && maxWidth > 0)
            BreakParagraph(text, start, end, style, maxWidth, out);
        else
            out.push_back({start, end});
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
}

}  // namespace engine::ui
