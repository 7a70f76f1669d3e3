#pragma once
// Glyph images packed onto shared atlas pages. At most kMaxGlyphAtlasPages pages are kept: when one more
// is needed, the page used least recently is dropped and the glyphs on it are taken out of their tables,
// to be drawn again when next asked for. A dropped page's texture is never drawn on again, so layouts and
// overlay quads that still hold it keep showing what they showed.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/util/rect.h"

namespace engine {

class Texture2D;

inline constexpr int kGlyphAtlasPageSize = 1024;
inline constexpr int kMaxGlyphAtlasPages = 8;

struct AtlasGlyph {
    Rect rect;  // relative to the pen at the line's top
    Rect uv;
    int page = -1;  // -1: nothing to draw (spaces)
    float advance = 0;
};

// The glyphs of one face by code point. Printable ASCII (most labels' text, a score's digits) sits in a table
// made with the face, so a glyph of it met for the first time in the middle of a run takes no memory; other
// code points go to a map.
class GlyphTable {
  public:
    // Null when the glyph is not in the table.
    const AtlasGlyph* Find(char32_t code) const;
    // The glyph's entry, made empty when it was not in the table.
    AtlasGlyph& Add(char32_t code);
    void Remove(char32_t code);

  private:
    static constexpr char32_t kFirst = 32, kEnd = 127;
    static bool InTable(char32_t code) { return code >= kFirst && code < kEnd; }
    std::vector<AtlasGlyph> table_ = std::vector<AtlasGlyph>(kEnd - kFirst);
    std::vector<bool> inTable_ = std::vector<bool>(kEnd - kFirst, false);
    std::unordered_map<char32_t, AtlasGlyph> others_;
};

class GlyphAtlas {
  public:
    // Copies the w x h block at `pixels` (RGBA rows, top-down, `pitch` bytes apart; only alpha is read)
    // onto a page, and sets `glyph.page` and `glyph.uv`. `glyph` is `table.Add(code)`, which leaves the table
    // again if its page is dropped. False for a block larger than a page.
    bool Add(GlyphTable& table, char32_t code, AtlasGlyph& glyph, const std::uint8_t* pixels, int pitch,
             int w, int h);
    // The page's texture, marked as just used.
    const std::shared_ptr<Texture2D>& Use(int page);

  private:
    struct Page {
        std::shared_ptr<Texture2D> texture;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        std::uint64_t lastUse = 0;
        std::vector<std::pair<GlyphTable*, char32_t>> residents;
    };
    // Ids of pages.
    int PageWithRoom(int w, int h);
    int AddPage();
    void DropLeastRecentlyUsed();

    std::map<int, Page> pages_;  // by id; the highest is the one being filled
    int nextId_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
