#pragma once
// A widget showing text in DejaVu Sans (regular or bold) at `fontSize` UI units, laid out at whole
// screen pixels. Overflow: Shrink lowers the size until the text fits the widget; Clamp keeps the lines
// that fit (and cuts a line too wide when wrapping is off); ResizeFreely sizes the widget to the text on
// one line per '\n'; ResizeHeight wraps to the width and grows the height. `maxLineCount` (0: any)
// limits every mode. With `supportEncoding`, "[rrggbb]...[-]" colours parts of the text; switch it off
// for text from outside (names, countries, server texts).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/text.h"
#include "engine/ui/markup.h"
#include "engine/ui/text_lines.h"
#include "engine/ui/widget.h"

namespace engine::ui {

#define ENGINE_UI_LABEL_OVERFLOW(X) \
    X(ShrinkContent, 0) X(ClampContent, 1) X(ResizeFreely, 2) X(ResizeHeight, 3)
ENGINE_ENUM(Overflow, ENGINE_UI_LABEL_OVERFLOW);
#define ENGINE_UI_LABEL_EFFECT(X) X(None, 0) X(Shadow, 1) X(Outline, 2)
ENGINE_ENUM(LabelEffect, ENGINE_UI_LABEL_EFFECT);
#define ENGINE_UI_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
ENGINE_ENUM(Alignment, ENGINE_UI_ALIGNMENT);

class Label : public Widget {
  public:
    std::string text;
    bool bold = false;
    int fontSize = 24;
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Left;
    bool multiLine = true;  // wrap at the width
    int maxLineCount = 0;
    bool supportEncoding = true;
    LabelEffect effect = LabelEffect::None;
    Color effectColor = Color::black;
    glm::vec2 effectDistance{1, 1};

    // The text as shown: wrapped (with '\n'), clamped, without markup.
    const std::string& fittedText();
    // The size of the shown text in UI units.
    glm::vec2 printedSize();
    // The pixel size the text is drawn at (after shrinking).
    int drawnPixelSize();
    // Lays the text out now (it is otherwise done when drawn or asked).
    void ProcessText();
    // Makes room for any text of up to `bytes` bytes (markup included) with the label's effect: the text,
    // its layout and its quads, so that writing and showing one later takes nothing from the heap.
    void ReserveText(std::size_t bytes);

  protected:
    void Fill(Geometry& out) override;
    bool ShapeChanged() override;

  private:
    struct Settings {
        std::string text;
        bool bold = false;
        int fontSize = 0;
        Overflow overflow = Overflow::ShrinkContent;
        Alignment alignment = Alignment::Left;
        bool multiLine = true;
        int maxLineCount = 0;
        bool supportEncoding = true;
        LabelEffect effect = LabelEffect::None;
        Color effectColor;
        glm::vec2 effectDistance{0.0f};
        float pixelsPerUnit = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Settings&) const = default;
    };
    // Every label has room for texts this long (a count of eight digits) from its first layout on.
    static constexpr std::size_t kShortTextRoom = 8;

    float PixelsPerUnit() const;
    // The times the glyphs are drawn: once, and once for each shadow or outline copy.
    std::size_t Copies() const;
    bool SettingsChanged() const;
    void Remember(Settings& s) const;
    void Layout();
    // Adds the glyphs of every stretch of one colour of every line, moved by `offset`; the number of
    // stretches. With `laidOut`, the one stretch the last call laid out is placed again as it is.
    std::size_t AddGlyphs(Geometry& out, glm::vec2 offset, const Color* only, bool laidOut);

    Settings laidOut_;
    bool laidOutOnce_ = false;
    MarkedText marked_;
    std::vector<LineSpan> lines_;
    std::vector<float> lineWidths_;
    std::string fitted_;
    TextLayout glyphs_;  // reused for every stretch of text laid out
    glm::vec2 printedPixels_{0.0f};
    TextStyle style_;
    float ppu_ = 1;
};

// Renders the glyphs of `characters` in DejaVu regular or bold at `pixelSize` ahead of use, so the first
// screen showing them does not stop to draw them.
void WarmUpFont(bool bold, std::string_view characters, int pixelSize);

}  // namespace engine::ui
