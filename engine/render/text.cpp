#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

// One open font per file; each size has its own metrics and glyphs, and is set on the font when used.
struct FontFile {
    TTF_Font* font = nullptr;
    int size = 0;
    bool failed = false;
};

struct Face {
    FontFile* file = nullptr;
    int size = 0;
    int height = 0;
    int lineSkip = 0;
    int ascent = 0;
    char32_t replacement = 0xFFFD;  // drawn for every code point the font lacks
    GlyphTable glyphs;
    // Pairs of printable ASCII (most labels' text, a score's digits) in a table made with the face: a map
    // entry per pair met would take memory in the middle of a run. kUnknown until asked.
    static constexpr char32_t kTableFirst = 32, kTableEnd = 127;
    static constexpr std::size_t kTableSpan = kTableEnd - kTableFirst;
    static constexpr std::int16_t kUnknown = INT16_MIN;
    std::vector<std::int16_t> tableKerning = std::vector<std::int16_t>(kTableSpan * kTableSpan, kUnknown);
    std::unordered_map<std::uint64_t, int> kerning;  // other pairs, by their code points
    TTF_Font* font() const { return file->font; }
};

class FontCache {
  public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }
    ~FontCache() {
        for (FontFile& file : files_)
            if (file.font) TTF_CloseFont(file.font);
        if (ready_) TTF_Quit();
    }

    // The face at the style's size. Its font is set to that size only when a glyph or a kerning pair is
    // met for the first time: setting a size is costly, and shrinking text tries several.
    Face* FaceFor(const TextStyle& style) {
        FontFile* file = FileFor(style.bold);
        if (!file) return nullptr;
        const int size = std::clamp(style.pixelSize, 1, 512);
        // Most calls ask again for the face of the call before; faces are never dropped, so it stays valid.
        if (last_ && last_->size == size && last_->file == file) return last_;
        auto it = faces_.find({style.bold, size});
        if (it != faces_.end()) return last_ = &it->second;
        Face face;
        face.file = file;
        face.size = size;
        if (!Select(face)) return nullptr;
        face.height = TTF_FontHeight(file->font);
        face.lineSkip = TTF_FontLineSkip(file->font);
        face.ascent = TTF_FontAscent(file->font);
        if (!TTF_GlyphIsProvided32(file->font, face.replacement)) face.replacement = '?';
        return last_ = &faces_.emplace(std::make_pair(style.bold, size), std::move(face)).first->second;
    }

    const AtlasGlyph& GlyphFor(Face& face, char32_t cp) {
        if (const AtlasGlyph* known = face.glyphs.Find(cp)) return *known;
        static const AtlasGlyph kNothing;
        if (!Select(face)) return kNothing;
        if (cp != face.replacement && !TTF_GlyphIsProvided32(face.font(), cp))
            return GlyphFor(face, face.replacement);
        AtlasGlyph& glyph = face.glyphs.Add(cp);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font(), cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
        glyph.advance = static_cast<float>(advance);
        Render(face, cp, std::min(0, minx), face.ascent - maxy, glyph);
        return glyph;
    }

    int Kerning(Face& face, char32_t previous, char32_t cp) {
        auto inTable = [](char32_t c) { return c >= Face::kTableFirst && c < Face::kTableEnd; };
        if (inTable(previous) && inTable(cp)) {
            std::int16_t& known = face.tableKerning[(previous - Face::kTableFirst) * Face::kTableSpan +
                                                    (cp - Face::kTableFirst)];
            if (known == Face::kUnknown)
                known = static_cast<std::int16_t>(std::clamp(AskKerning(face, previous, cp), -32767, 32767));
            return known;
        }
        const std::uint64_t key = (static_cast<std::uint64_t>(previous) << 32) | cp;
        auto it = face.kerning.find(key);
        if (it != face.kerning.end()) return it->second;
        const int kerning = AskKerning(face, previous, cp);
        face.kerning.emplace(key, kerning);
        return kerning;
    }

    const std::shared_ptr<Texture2D>& Use(int page) { return atlas_.Use(page); }

  private:
    static int AskKerning(Face& face, char32_t previous, char32_t cp) {
        return Select(face) ? TTF_GetFontKerningSizeGlyphs32(face.font(), previous, cp) : 0;
    }

    // Sets the face's size on its font.
    static bool Select(Face& face) {
        FontFile* file = face.file;
        if (file->size == face.size) return true;
        if (TTF_SetFontSize(file->font, face.size) != 0) {
            Log::Error(std::string("Text: cannot set the font size ") + std::to_string(face.size) + ": " +
                       TTF_GetError());
            file->size = 0;
            return false;
        }
        file->size = face.size;
        return true;
    }

    FontFile* FileFor(bool bold) {
        if (!ready_) {
            if (failed_) return nullptr;
            if (TTF_Init() != 0) {
                Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
                failed_ = true;
                return nullptr;
            }
            ready_ = true;
        }
        FontFile& file = files_[bold ? 1 : 0];
        if (file.font) return &file;
        if (file.failed) return nullptr;
        const char* path = bold ? kBoldFontPath : kRegularFontPath;
        file.font = TTF_OpenFont(path, 24);
        if (!file.font) {
            Log::Error(std::string("Text: cannot open the font ") + path + ": " + TTF_GetError());
            file.failed = true;
            return nullptr;
        }
        file.size = 24;
        return &file;
    }

    // The rendered cell's top is not the line's top for glyphs taller than the ascent, so the inked part is
    // placed from the metrics: its top lies `topBelowLine` pixels under the line's top.
    void Render(Face& face, char32_t cp, int cellLeft, int topBelowLine, AtlasGlyph& glyph) {
        SDL_Surface* cell = TTF_RenderGlyph32_Blended(face.font(), cp, SDL_Color{255, 255, 255, 255});
        if (!cell) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(cell);
        if (!rgba) return;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        auto alpha = [&](int x, int y) { return pixels[y * rgba->pitch + x * 4 + 3]; };
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        if (x1 >= 0 &&
            atlas_.Add(face.glyphs, cp, glyph, pixels + y0 * rgba->pitch + x0 * 4, rgba->pitch, w, h))
            glyph.rect = {static_cast<float>(cellLeft + x0), static_cast<float>(-topBelowLine - h),
                          static_cast<float>(w), static_cast<float>(h)};
        SDL_FreeSurface(rgba);
    }

    FontFile files_[2];  // regular, bold
    std::map<std::pair<bool, int>, Face> faces_;
    Face* last_ = nullptr;
    GlyphAtlas atlas_;
    bool ready_ = false;
    bool failed_ = false;
};

template <class OnGlyph>
glm::vec2 Walk(std::string_view utf8, const TextStyle& style, OnGlyph&& onGlyph) {
    FontCache& cache = FontCache::Get();
    Face* face = cache.FaceFor(style);
    if (!face || utf8.empty()) return {0, 0};
    float penX = 0, widest = 0;
    int line = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, penX);
            penX = 0;
            ++line;
            previous = 0;
            continue;
        }
        if (cp == '\r') continue;
        if (previous) penX += static_cast<float>(cache.Kerning(*face, previous, cp));
        const AtlasGlyph& glyph = cache.GlyphFor(*face, cp);
        if (glyph.page >= 0) {
            Rect r = glyph.rect;
            r.x += penX;
            r.y -= static_cast<float>(line * face->lineSkip);
            onGlyph(r, glyph.uv, cache.Use(glyph.page));
        }
        penX += glyph.advance;
        previous = cp;
    }
    widest = std::max(widest, penX);
    return {widest, static_cast<float>(line * face->lineSkip + face->height)};
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    LayoutText(utf8, style, layout);
    return layout;
}

void LayoutText(std::string_view utf8, const TextStyle& style, TextLayout& out) {
    // No more glyphs than bytes: room for them all is made at once, not in doublings while they are added.
    if (out.glyphs.capacity() < utf8.size())
        out.glyphs.reserve(std::max(utf8.size(), 2 * out.glyphs.capacity()));
    // The glyphs of the last layout are written over: a text laid out again each frame (a score) mostly
    // keeps its pages, and a page handle copied only when it differs costs no count updates.
    std::size_t used = 0;
    out.size = Walk(utf8, style,
                    [&out, &used](const Rect& r, const Rect& uv, const std::shared_ptr<Texture2D>& page) {
                        if (used < out.glyphs.size()) {
                            GlyphQuad& glyph = out.glyphs[used];
                            glyph.rect = r;
                            glyph.uv = uv;
                            if (glyph.page != page) glyph.page = page;
                        } else {
                            out.glyphs.push_back({r, uv, page});
                        }
                        ++used;
                    });
    out.glyphs.resize(used);
}

glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style) {
    return Walk(utf8, style, [](const Rect&, const Rect&, const std::shared_ptr<Texture2D>&) {});
}

float LineHeight(const TextStyle& style) {
    Face* face = FontCache::Get().FaceFor(style);
    return face ? static_cast<float>(face->lineSkip) : 0.0f;
}

}  // namespace engine
