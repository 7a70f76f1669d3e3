#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

struct Glyph {
    Rect rect;  // relative to the pen at the line's top
    Rect uv;
    int page = -1;  // -1: nothing to draw (spaces)
    float advance = 0;
};

struct Face {
    TTF_Font* font = nullptr;
    int height = 0;
    int lineSkip = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

struct Page {
    std::shared_ptr<Texture2D> texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

class FontCache {
  public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }
    ~FontCache() {
        for (auto& [key, face] : faces_)
            if (face.font) TTF_CloseFont(face.font);
        if (ready_) TTF_Quit();
    }

    Face* FaceFor(const TextStyle& style) {
        if (!ready_) {
            if (failed_) return nullptr;
            if (TTF_Init() != 0) {
                Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
                failed_ = true;
                return nullptr;
            }
            ready_ = true;
        }
        int size = std::clamp(style.pixelSize, 1, 512);
        auto key = std::make_pair(style.bold, size);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second.font ? &it->second : nullptr;
        Face& face = faces_[key];
        const char* path = style.bold ? kBoldFontPath : kRegularFontPath;
        face.font = TTF_OpenFont(path, size);
        if (!face.font) {
            if (!reported_[style.bold ? 1 : 0])
                Log::Error(std::string("Text: cannot open the font ") + path + ": " + TTF_GetError());
            reported_[style.bold ? 1 : 0] = true;
            return nullptr;
        }
        face.height = TTF_FontHeight(face.font);
        face.lineSkip = TTF_FontLineSkip(face.font);
        return &face;
    }

    const Glyph& GlyphFor(Face& face, char32_t cp) {
        auto it = face.glyphs.find(cp);
        if (it != face.glyphs.end()) return it->second;
        Glyph& glyph = face.glyphs[cp];
        char32_t shown = cp;
        if (!TTF_GlyphIsProvided32(face.font, shown))
            shown = TTF_GlyphIsProvided32(face.font, 0xFFFD) ? 0xFFFD : '?';
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, shown, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
        glyph.advance = static_cast<float>(advance);
        Render(face, shown, std::min(0, minx), glyph);
        return glyph;
    }

    const std::shared_ptr<Texture2D>& page(int index) const {
        return pages_[static_cast<std::size_t>(index)].texture;
    }

  private:
    // The glyph's cell has the line's height with its top at the line's top; we keep only its inked part.
    void Render(Face& face, char32_t cp, int cellLeft, Glyph& glyph) {
        SDL_Surface* cell = TTF_RenderGlyph32_Blended(face.font, cp, SDL_Color{255, 255, 255, 255});
        if (!cell) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(cell);
        if (!rgba) return;
        auto alpha = [rgba](int x, int y) {
            return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= 0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            int ax = 0, ay = 0;
            int pageIndex = Place(w, h, ax, ay);
            if (pageIndex >= 0) {
                Texture2D& atlas = *pages_[static_cast<std::size_t>(pageIndex)].texture;
                // Surface rows run top-down, atlas rows bottom-up.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        atlas.SetPixel(ax + x, ay + (h - 1 - y), {1, 1, 1, alpha(x0 + x, y0 + y) / 255.0f});
                atlas.Apply();
                glyph.page = pageIndex;
                glyph.rect = {static_cast<float>(cellLeft + x0), static_cast<float>(-y0 - h),
                              static_cast<float>(w), static_cast<float>(h)};
                glyph.uv = {static_cast<float>(ax) / kPageSize, static_cast<float>(ay) / kPageSize,
                            static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
            }
        }
        SDL_FreeSurface(rgba);
    }

    // Shelf packing; a new page when the last one is full. -1 for a glyph larger than a page.
    int Place(int w, int h, int& x, int& y) {
        if (w + kPadding > kPageSize || h + kPadding > kPageSize) return -1;
        if (pages_.empty()) AddPage();
        Page* page = &pages_.back();
        if (page->shelfX + w + kPadding > kPageSize) {
            page->shelfY += page->shelfHeight + kPadding;
            page->shelfX = 0;
            page->shelfHeight = 0;
        }
        if (page->shelfY + h + kPadding > kPageSize) {
            AddPage();
            page = &pages_.back();
        }
        x = page->shelfX;
        y = page->shelfY;
        page->shelfX += w + kPadding;
        page->shelfHeight = std::max(page->shelfHeight, h);
        return static_cast<int>(pages_.size()) - 1;
    }

    void AddPage() {
        Page page;
        page.texture = std::make_shared<Texture2D>(kPageSize, kPageSize);
        page.texture->SetName("GlyphAtlas" + std::to_string(pages_.size()));
        page.texture->SetWrapMode(TextureWrapMode::Clamp);
        page.texture->Fill({1, 1, 1, 0});
        pages_.push_back(std::move(page));
    }

    std::map<std::pair<bool, int>, Face> faces_;
    std::vector<Page> pages_;
    bool ready_ = false;
    bool failed_ = false;
    bool reported_[2] = {false, false};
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
        if (previous) {
            penX += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, previous, cp));
        }
        const Glyph& glyph = cache.GlyphFor(*face, cp);
        if (glyph.page >= 0) {
            Rect r = glyph.rect;
            r.x += penX;
            r.y -= static_cast<float>(line * face->lineSkip);
            onGlyph(r, glyph.uv, cache.page(glyph.page));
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
    layout.size =
        Walk(utf8, style, [&layout](const Rect& r, const Rect& uv, const std::shared_ptr<Texture2D>& page) {
            layout.glyphs.push_back({r, uv, page});
        });
    return layout;
}

glm::vec2 MeasureText(std::string_view utf8, const TextStyle& style) {
    return Walk(utf8, style, [](const Rect&, const Rect&, const std::shared_ptr<Texture2D>&) {});
}

float LineHeight(const TextStyle& style) {
    Face* face = FontCache::Get().FaceFor(style);
    return face ? static_cast<float>(face->lineSkip) : 0.0f;
}

}  // namespace engine
