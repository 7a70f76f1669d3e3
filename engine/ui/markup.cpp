/*
 * Splits tagged text into plain text and a list of colour runs keyed by byte positions in that
 * plain text. ParseMarkup scans once from left to right, with its stack of open colours kept in
 * the output object, and ColorAt later searches the runs it left. Both rely on the runs being in
 * order of their start.
 */
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ReadColorTag(std::string_view text, std::size_t i) {
    // The length check comes first, so the fixed offsets up to i + 7 stay in range. "[ff8000]"
    // gives red 1, green 128 / 255 (about 0.5) and blue 0.
    if (i + 8 > text.size() || text[i] != '[' || text[i + 7] != ']') return std::nullopt;
    float channels[3];
    for (int k = 0; k < 3; ++k) {
        int hi = HexDigit(text[i + 1 + 2 * static_cast<std::size_t>(k)]);
        int lo = HexDigit(text[i + 2 + 2 * static_cast<std::size_t>(k)]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], 1.0f);
}

}  // namespace

void ParseMarkup(std::string_view text, bool enabled, MarkedText& out) {
    // Cleared before `text` is read, so `text` must not view `out.plain`.
    out.plain.clear();
    out.runs.clear();
    out.open.clear();
    out.runs.push_back({0, std::nullopt});
    if (!enabled) {
        out.plain.assign(text);
        return;
    }
    // The colours opened and not yet closed; only the innermost shows.
    std::vector<Color>& stack = out.open;
    auto startRun = [&out, &stack] {
        std::optional<Color> current = stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
        // A run with no text yet is recoloured, not followed by an empty one: "[ff0000][00ff00]a"
        // leaves a single green run at 0.
        if (out.runs.back().start == out.plain.size())
            out.runs.back().color = current;
        else
            out.runs.push_back({out.plain.size(), current});
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            if (auto color = ReadColorTag(text, i)) {
                stack.push_back(*color);
                startRun();
                i += 8;
                continue;
            }
            if (text.substr(i, 3) == "[-]" && !stack.empty()) {
                stack.pop_back();
                startRun();
                i += 3;
                continue;
            }
        }
        out.plain.push_back(text[i++]);
    }
}

std::optional<Color> ColorAt(const MarkedText& text, std::size_t index) {
    std::optional<Color> color;
    for (const ColorRun& run : text.runs) {
        if (run.start > index) break;
        color = run.color;
    }
    return color;
}

}  // namespace engine::ui
