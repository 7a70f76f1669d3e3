/*
 * Turns a JSON description and its image into a table of named sprites, kept by resource path.
 * Load fetches both and hands them to Parse, which gives up the whole atlas at the first bad entry
 * rather than returning part of it. The outcome, null included, stays cached until ClearCache or a
 * singleton reset. Callers of Load get a const atlas, in which only the set of names already
 * warned about still changes.
 */
#include "engine/ui/atlas.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"
#include "engine/render/texture.h"
#include "engine/util/json.h"

namespace engine::ui {
namespace {

// The reset hook is registered once, on the first call, because it initialises a static. Clearing
// drops only the cache's own references: an atlas someone still holds lives on.
std::unordered_map<std::string, std::shared_ptr<const Atlas>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Atlas>> cache;
    static const int resetHook = Singletons::Register([] { cache.clear(); });
    (void)resetHook;
    return cache;
}

// Leaves `out` alone on failure. A number written with a fraction, such as 12.0, is refused too,
// since the parser stores it as floating point.
bool ReadInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

}  // namespace

// The texture may be null: the size check is then skipped and the atlas simply has no image.
std::shared_ptr<Atlas> Atlas::Parse(std::string_view json, std::shared_ptr<const Texture2D> texture,
                                    std::string_view source) {
    auto fail = [&](std::string_view why) {
        Log::Error("Atlas " + std::string(source) + ": " + std::string(why));
        return std::shared_ptr<Atlas>();
    };
    std::string error;
    auto doc = ParseJson(json, &error);
    if (!doc) return fail(error);
    if (!doc->is_object()) return fail("expected an object");
    auto atlas = std::make_shared<Atlas>();
    if (auto it = doc->find("atlas"); it != doc->end() && it->is_string())
        atlas->name_ = it->get<std::string>();
    if (!ReadInt(*doc, "width", atlas->width_) || !ReadInt(*doc, "height", atlas->height_) ||
        atlas->width_ <= 0 || atlas->height_ <= 0)
        return fail("width and height must be positive whole numbers");
    auto list = doc->find("sprites");
    if (list == doc->end() || !list->is_array()) return fail("expected a list of sprites");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        std::string where = "sprite " + std::to_string(i);
        AtlasSprite sprite;
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
            return fail(where + " has no name");
        sprite.name = item["name"].get<std::string>();
        where += " '" + sprite.name + "'";
        if (!ReadInt(item, "x", sprite.x) || !ReadInt(item, "y", sprite.y) ||
            !ReadInt(item, "w", sprite.width) || !ReadInt(item, "h", sprite.height))
            return fail(where + " needs whole x, y, w and h");
        // Edges may touch the image's border but not cross it: in an image 100 wide, x 90 with w
        // 10 passes (100) and w 11 fails (101).
        if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 ||
            sprite.x + sprite.width > atlas->width_ || sprite.y + sprite.height > atlas->height_)
            return fail(where + " lies outside the image");
        // The border is optional. Without one it stays all zero, and sliced() is false.
        if (auto b = item.find("border"); b != item.end()) {
            if (!b->is_array() || b->size() != 4) return fail(where + ": border needs four numbers");
            for (int k = 0; k < 4; ++k) {
                const Json& v = (*b)[static_cast<std::size_t>(k)];
                if (!v.is_number_integer() || v.get<int>() < 0)
                    return fail(where + ": border needs whole numbers");
                sprite.border[k] = v.get<int>();
            }
        }
        // The key is copied out first because the sprite that holds the name is moved in the same
        // call. The message for a duplicate uses `where`, built earlier, so it does not read the
        // moved sprite.
        std::string name = sprite.name;
        if (!atlas->sprites_.emplace(std::move(name), std::move(sprite)).second)
            return fail(where + " is listed twice");
    }
    // UvRect divides by the described size, so an image of another size would put the sprites'
    // rectangles in the wrong place.
    if (texture && (texture->width() != atlas->width_ || texture->height() != atlas->height_))
        return fail("the image is " + std::to_string(texture->width()) + "x" +
                    std::to_string(texture->height()) + ", the description says " +
                    std::to_string(atlas->width_) + "x" + std::to_string(atlas->height_));
    atlas->texture_ = std::move(texture);
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    std::string key(resourcePath);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const Atlas> atlas;
    if (auto text = Resources::LoadText(resourcePath)) {
        if (auto texture = Texture2D::Load(resourcePath)) {
            texture->SetFilterMode(FilterMode::Bilinear);
            texture->SetWrapMode(TextureWrapMode::Clamp);
            atlas = Parse(*text, std::move(texture), resourcePath);
        }
    } else {
        Log::Error("Atlas not found: " + key);
    }
    // Failures are kept too, so a broken atlas is reported once.
    cache.emplace(std::move(key), atlas);
    return atlas;
}

// Forgets failures as well, so the next Load of a broken path tries again.
void Atlas::ClearCache() {
    Cache().clear();
}

// The map's transparent comparison looks the view up directly, without building a string. The
// pointer stays valid as long as the atlas does.
const AtlasSprite* Atlas::Find(std::string_view sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

// An empty name returns null without a warning.
const AtlasSprite* Atlas::FindOrWarn(std::string_view sprite) const {
    const AtlasSprite* found = Find(sprite);
    // Looked up before adding: adding makes a node first, so a sprite redrawn every frame would allocate.
    if (!found && !sprite.empty() && !warned_.contains(sprite)) {
        warned_.emplace(sprite);
        Log::Warning("Atlas " + name_ + " has no sprite '" + std::string(sprite) + "'");
    }
    return found;
}

// Flips the vertical axis, as sprites count y from the top and texture coordinates from the
// bottom. In a 100x200 image, a sprite at x 10, y 20, sized 30x40, gives u 0.1, v (200 - 20 - 40)
// / 200 = 0.7, width 0.3 and height 0.2.
Rect Atlas::UvRect(const AtlasSprite& sprite) const {
    float w = static_cast<float>(width_);
    float h = static_cast<float>(height_);
    return {sprite.x / w, (height_ - sprite.y - sprite.height) / h, sprite.width / w, sprite.height / h};
}

}  // namespace engine::ui

namespace engine {
// Asks for both files, since Load gives null without either one.
bool AssetLoader<ui::Atlas>::Exists(std::string_view path) {
    return Resources::ResolvePath(path, {".json"}).has_value() &&
           Resources::ResolvePath(path, {".png"}).has_value();
}
}  // namespace engine
