#pragma once
// A sprite atlas: one texture and the named rectangles in it, read from "<path>.json" beside
// "<path>.png" under the resources folder ("Atlases/Menu"). A sprite name is only a key: one the atlas
// lacks draws nothing and is reported once.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/scene/asset_ref.h"
#include "engine/util/rect.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {

struct AtlasSprite {
    std::string name;
    int x = 0;  // top-left corner in image pixels (origin top-left)
    int y = 0;
    int width = 0;
    int height = 0;
    glm::ivec4 border{0};  // left, bottom, right, top slice borders in pixels

    bool sliced() const { return border != glm::ivec4(0); }
};

class Atlas {
  public:
    // Cached by path; null (logged) when the description or the image is missing or bad.
    static std::shared_ptr<const Atlas> Load(std::string_view resourcePath);
    static void ClearCache();
    // From a description's text and its image; null (logged, naming `source`) when the text is bad.
    static std::shared_ptr<Atlas> Parse(std::string_view json, std::shared_ptr<const Texture2D> texture,
                                        std::string_view source);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    const std::map<std::string, AtlasSprite, std::less<>>& sprites() const { return sprites_; }

    const AtlasSprite* Find(std::string_view sprite) const;
    // As Find, with a warning the first time each missing name is asked for.
    const AtlasSprite* FindOrWarn(std::string_view sprite) const;
    // The sprite's rectangle in texture coordinates ((0, 0) bottom-left of the image).
    Rect UvRect(const AtlasSprite& sprite) const;

  private:
    std::string name_;
    int width_ = 1;
    int height_ = 1;
    std::shared_ptr<const Texture2D> texture_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine::ui

namespace engine {
template <>
struct AssetLoader<ui::Atlas> {
    static std::shared_ptr<const ui::Atlas> Load(std::string_view path) { return ui::Atlas::Load(path); }
    static bool Exists(std::string_view path);
};
}  // namespace engine
