/*
 * Packs glyph images onto shared textures and records, per table, where each one lies. An entry
 * made by GlyphTable::Add goes to GlyphAtlas::Add, which finds a page with room, copies the alpha
 * and fills in the entry's page id and uv. Both GlyphAtlas::Add and Use stamp the page from one
 * growing counter, and the lowest stamp decides which page goes when the limit is reached.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <string>

#include "engine/render/texture.h"

namespace engine {
namespace {
constexpr int kPadding = 1;
}  // namespace

const AtlasGlyph* GlyphTable::Find(char32_t code) const {
    if (InTable(code)) return inTable_[code - kFirst] ? &table_[code - kFirst] : nullptr;
    auto it = others_.find(code);
    return it != others_.end() ? &it->second : nullptr;
}

AtlasGlyph& GlyphTable::Add(char32_t code) {
    if (!InTable(code)) return others_[code];
    inTable_[code - kFirst] = true;
    return table_[code - kFirst];
}

void GlyphTable::Remove(char32_t code) {
    if (!InTable(code)) {
        others_.erase(code);
        return;
    }
    inTable_[code - kFirst] = false;
    table_[code - kFirst] = AtlasGlyph{};
}

bool GlyphAtlas::Add(GlyphTable& table, char32_t code, AtlasGlyph& glyph, const std::uint8_t* pixels,
                     int pitch, int w, int h) {
    // The largest block that fits is 1023 x 1023, as one texel of padding follows it on both axes.
    if (w + kPadding > kGlyphAtlasPageSize || h + kPadding > kGlyphAtlasPageSize) return false;
    const int id = PageWithRoom(w, h);
    Page& page = pages_.at(id);
    const int ax = page.shelfX, ay = page.shelfY;
    page.shelfX += w + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, h);
    Texture2D& texture = *page.texture;
    // Block rows run top-down, atlas rows bottom-up.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture.SetPixel(ax + x, ay + (h - 1 - y), {1, 1, 1, pixels[y * pitch + x * 4 + 3] / 255.0f});
    texture.Apply();
    // The raw table pointer is used when the page is dropped, so a table must stay at its address
    // until then.
    page.residents.emplace_back(&table, code);
    page.lastUse = ++uses_;
    glyph.page = id;
    constexpr float size = kGlyphAtlasPageSize;
    glyph.uv = {static_cast<float>(ax) / size, static_cast<float>(ay) / size, static_cast<float>(w) / size,
                static_cast<float>(h) / size};
    return true;
}

const std::shared_ptr<Texture2D>& GlyphAtlas::Use(int page) {
    Page& used = pages_.at(page);
    used.lastUse = ++uses_;
    return used.texture;
}

// Shelf packing on the newest page; a new page when it is full.
int GlyphAtlas::PageWithRoom(int w, int h) {
    if (pages_.empty()) return AddPage();
    auto& [id, page] = *pages_.rbegin();
    // With shelfX at 1000, a block 30 wide needs 1031 texels, so a shelf 40 high closes and the
    // next starts 41 further up.
    if (page.shelfX + w + kPadding > kGlyphAtlasPageSize) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h + kPadding > kGlyphAtlasPageSize) return AddPage();
    return id;
}

int GlyphAtlas::AddPage() {
    // Dropping comes before the new page exists: that page's stamp is still 0 and would be the
    // minimum.
    if (static_cast<int>(pages_.size()) >= kMaxGlyphAtlasPages) DropLeastRecentlyUsed();
    const int id = nextId_++;
    Page& page = pages_[id];
    page.texture = std::make_shared<Texture2D>(kGlyphAtlasPageSize, kGlyphAtlasPageSize);
    page.texture->SetName("GlyphAtlas" + std::to_string(id));
    page.texture->SetWrapMode(TextureWrapMode::Clamp);
    page.texture->Fill({1, 1, 1, 0});
    return id;
}

void GlyphAtlas::DropLeastRecentlyUsed() {
    auto oldest = std::min_element(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    for (const auto& [table, code] : oldest->second.residents) table->Remove(code);
    pages_.erase(oldest);
}

}  // namespace engine
