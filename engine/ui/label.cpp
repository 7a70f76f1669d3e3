#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {

ENGINE_FIELDS(Label, ENGINE_UI_WIDGET_FIELDS, text, bold, fontSize, overflow, alignment, multiLine,
              maxLineCount, supportEncoding, effect, effectColor, effectDistance);

float Label::PixelsPerUnit() const {
    const UiRoot* root = this->root();
    return root && root->pixelSizeAdjustment() > 0 ? 1.0f / root->pixelSizeAdjustment() : 1.0f;
}

void Label::Remember(Settings& s) const {
    s.text = text;
    s.bold = bold;
    s.fontSize = fontSize;
    s.overflow = overflow;
    s.alignment = alignment;
    s.multiLine = multiLine;
    s.maxLineCount = maxLineCount;
    s.supportEncoding = supportEncoding;
    s.effect = effect;
    s.effectColor = effectColor;
    s.effectDistance = effectDistance;
    s.pixelsPerUnit = PixelsPerUnit();
    s.width = width;
    s.height = height;
}

bool Label::SettingsChanged() const {
    const Settings& s = laidOut_;
    return !laidOutOnce_ || s.text != text || s.bold != bold || s.fontSize != fontSize ||
           s.overflow != overflow || s.alignment != alignment || s.multiLine != multiLine ||
           s.maxLineCount != maxLineCount || s.supportEncoding != supportEncoding || s.effect != effect ||
           s.effectColor != effectColor || s.effectDistance != effectDistance ||
           s.pixelsPerUnit != PixelsPerUnit() || s.width != width || s.height != height;
}

bool Label::ShapeChanged() {
    bool base = Widget::ShapeChanged();
    return base || SettingsChanged();
}

void Label::ProcessText() {
    if (SettingsChanged()) Layout();
}

void Label::ReserveText(std::size_t bytes) {
    // Bounds for any text of that size: a glyph per byte at most, a line per byte and one more, a '\n'
    // added to the fitted text per line broken inside a word, a colour run per tag (3 bytes at least).
    text.reserve(bytes);
    laidOut_.text.reserve(bytes);
    marked_.plain.reserve(bytes);
    marked_.runs.reserve(bytes / 3 + 1);
    marked_.open.reserve(bytes / 8);
    lines_.reserve(bytes + 1);
    lineWidths_.reserve(bytes + 1);
    fitted_.reserve(2 * bytes);
    glyphs_.glyphs.reserve(bytes);
    ReserveQuads(bytes * Copies());
}

std::size_t Label::Copies() const {
    return effect == LabelEffect::Outline ? 5 : effect == LabelEffect::Shadow ? 2 : 1;
}

const std::string& Label::fittedText() {
    ProcessText();
    return fitted_;
}

glm::vec2 Label::printedSize() {
    ProcessText();
    return printedPixels_ / ppu_;
}

int Label::drawnPixelSize() {
    ProcessText();
    return style_.pixelSize;
}

void Label::Layout() {
    if (!laidOutOnce_) {
        // Room for a short text from the first layout on: a count shown growing digit by digit (coins, a
        // score) would otherwise grow the glyph buffer and the quads in the middle of a run.
        glyphs_.glyphs.reserve(kShortTextRoom);
        ReserveQuads(kShortTextRoom * Copies());
    }
    ppu_ = PixelsPerUnit();
    ParseMarkup(text, supportEncoding, marked_);
    const std::string& plain = marked_.plain;
    const bool resizeFreely = overflow == Overflow::ResizeFreely;
    const bool limitHeight = overflow == Overflow::ShrinkContent || overflow == Overflow::ClampContent;
    const bool wrap = multiLine && !resizeFreely;
    const float maxWidth = resizeFreely ? 0.0f : static_cast<float>(width) * ppu_;
    style_ = {std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu_))), bold};
    std::size_t allowed = 0;
    while (true) {
        BreakLines(plain, style_, maxWidth, wrap, lines_);
        allowed = lines_.size();
        if (limitHeight) {
            float lineHeight = std::max(LineHeight(style_), 1.0f);
            allowed = static_cast<std::size_t>(
                std::max(0.0f, std::floor(static_cast<float>(height) * ppu_ / lineHeight)));
            // A single line always shows when the widget is shorter than one.
            allowed = std::max<std::size_t>(allowed, 1);
        }
        if (maxLineCount > 0) allowed = std::min(allowed, static_cast<std::size_t>(maxLineCount));
        bool fits = lines_.size() <= allowed;
        if (fits && !wrap && maxWidth > 0)
            for (const LineSpan& l : lines_)
                if (MeasureText(std::string_view(plain).substr(l.start, l.end - l.start), style_).x >
                    maxWidth)
                    fits = false;
        if (fits || overflow != Overflow::ShrinkContent || style_.pixelSize <= 1) break;
        --style_.pixelSize;
    }
    if (lines_.size() > allowed) lines_.resize(allowed);
    if (!wrap && maxWidth > 0 && !resizeFreely)
        for (LineSpan& l : lines_) l.end = CutToWidth(plain, l.start, l.end, style_, maxWidth);

    fitted_.clear();
    lineWidths_.clear();
    printedPixels_ = {0, 0};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) fitted_.push_back('\n');
        fitted_.append(plain, lines_[i].start, lines_[i].end - lines_[i].start);
        float w =
            MeasureText(std::string_view(plain).substr(lines_[i].start, lines_[i].end - lines_[i].start),
                        style_)
                .x;
        lineWidths_.push_back(w);
        printedPixels_.x = std::max(printedPixels_.x, w);
    }
    if (!lines_.empty())
        printedPixels_.y =
            static_cast<float>(lines_.size() - 1) * LineHeight(style_) + MeasureText("Ag", style_).y;

    if (resizeFreely) {
        width = static_cast<int>(std::ceil(printedPixels_.x / ppu_));
        height = static_cast<int>(std::ceil(printedPixels_.y / ppu_));
    } else if (overflow == Overflow::ResizeHeight) {
        height = static_cast<int>(std::ceil(printedPixels_.y / ppu_));
    }
    Remember(laidOut_);
    laidOutOnce_ = true;
}

std::size_t Label::AddGlyphs(Geometry& out, glm::vec2 offset, const Color* only, bool laidOut) {
    const std::string& plain = marked_.plain;
    std::size_t stretches = 0;
    Rect rect = LocalRect();
    float lineHeight = LineHeight(style_) / ppu_;
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        const LineSpan& line = lines_[li];
        float lineWidth = lineWidths_[li] / ppu_;
        float x = rect.xMin();
        if (alignment == Alignment::Center) x = rect.center().x - lineWidth * 0.5f;
        if (alignment == Alignment::Right) x = rect.xMax() - lineWidth;
        // Whole pixels keep the glyphs crisp.
        x = std::round(x * ppu_) / ppu_ + offset.x;
        float top = std::round((rect.yMax() - lineHeight * static_cast<float>(li)) * ppu_) / ppu_ + offset.y;
        // One layout per stretch of one colour within the line.
        std::size_t segment = line.start;
        while (segment < line.end) {
            std::size_t segmentEnd = line.end;
            std::optional<Color> runColor;
            for (const ColorRun& run : marked_.runs) {
                if (run.start <= segment) runColor = run.color;
                if (run.start > segment && run.start < segmentEnd) {
                    segmentEnd = run.start;
                    break;
                }
            }
            std::string_view piece = std::string_view(plain).substr(segment, segmentEnd - segment);
            float penX =
                MeasureText(std::string_view(plain).substr(line.start, segment - line.start), style_).x /
                ppu_;
            // Glyphs in the label's colour are white, tinted by the widget's colour when drawn, so a
            // colour change does not lay the text out again; marked-up and effect glyphs keep their own
            // colour and take only the widget's alpha.
            const bool ownColor = only || runColor;
            const Color c = only       ? *only
                            : runColor ? Color(runColor->r, runColor->g, runColor->b, 1.0f)
                                       : Color::white;
            const std::size_t first = out.quads().size();
            if (!laidOut) LayoutText(piece, style_, glyphs_);
            ++stretches;
            for (const GlyphQuad& g : glyphs_.glyphs) {
                Rect r{x + penX + g.rect.x / ppu_, top + g.rect.y / ppu_, g.rect.width / ppu_,
                       g.rect.height / ppu_};
                out.AddRect(r, g.uv, g.page, c);
            }
            if (ownColor) out.MarkOwnColor(first);
            segment = segmentEnd;
        }
    }
    return stretches;
}

void Label::Fill(Geometry& out) {
    ProcessText();
    Color shade = effectColor;
    // A text of one stretch (one line in one colour, as most are) is laid out once for all its copies;
    // others are laid out stretch by stretch for each copy, in one buffer.
    bool laidOut = false;
    auto add = [&](glm::vec2 offset, const Color* only) {
        laidOut = AddGlyphs(out, offset, only, laidOut) == 1;
    };
    if (effect == LabelEffect::Shadow) {
        add({effectDistance.x, -effectDistance.y}, &shade);
    } else if (effect == LabelEffect::Outline) {
        const glm::vec2 d = effectDistance;
        for (glm::vec2 o :
             {glm::vec2(-d.x, d.y), glm::vec2(d.x, d.y), glm::vec2(-d.x, -d.y), glm::vec2(d.x, -d.y)})
            add(o, &shade);
    }
    add({0, 0}, nullptr);
}

void WarmUpFont(bool bold, std::string_view characters, int pixelSize) {
    if (pixelSize <= 0) {
        Log::Warning("Font warm-up at " + std::to_string(pixelSize) +
                     " pixels skipped: the size must be above 0");
        return;
    }
    LayoutText(characters, {pixelSize, bold});
}

}  // namespace engine::ui
