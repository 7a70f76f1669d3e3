#pragma once
// A widget drawing one sprite of an atlas: stretched (Simple), nine-sliced by the sprite's borders
// (Sliced), repeated at its own size (Tiled), or partly shown (Filled: `fillAmount` of it, from the
// left, the bottom, or clockwise from the top; `invert` starts from the other side). The atlas can be
// named by resource path or set at run time.
#include <memory>
#include <string>

#include "engine/scene/asset_ref.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

#define ENGINE_UI_SPRITE_TYPES(X) X(Simple, 0) X(Sliced, 1) X(Tiled, 2) X(Filled, 3)
ENGINE_ENUM(SpriteType, ENGINE_UI_SPRITE_TYPES);
#define ENGINE_UI_FILL_DIRECTIONS(X) X(Horizontal, 0) X(Vertical, 1) X(Radial360, 2)
ENGINE_ENUM(FillDirection, ENGINE_UI_FILL_DIRECTIONS);

class Sprite : public Widget {
  public:
    AssetRef<Atlas> atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;
    bool fillCenter = true;

    // The atlas drawn from: the one set at run time, else the named one.
    const Atlas* currentAtlas() const;
    void SetAtlas(std::shared_ptr<const Atlas> atlas) { runtimeAtlas_ = std::move(atlas); }
    // The sprite drawn, or null (an unknown name is reported once per atlas).
    const AtlasSprite* currentSprite() const;
    // Sizes the widget to the sprite's pixels.
    void MakePixelPerfect();

  protected:
    void Fill(Geometry& out) override;
    bool ShapeChanged() override;

  private:
    std::shared_ptr<const Atlas> runtimeAtlas_;
    const Atlas* builtAtlas_ = nullptr;
    std::string builtSprite_;
    SpriteType builtType_ = SpriteType::Simple;
    FillDirection builtDirection_ = FillDirection::Horizontal;
    float builtAmount_ = 1;
    bool builtInvert_ = false;
    bool builtCenter_ = true;
};

// Quads of one sprite shape, in the rectangle `rect`, for any widget that draws atlas pieces.
void FillSimple(Geometry& out, const Rect& rect, const Rect& uv,
                const std::shared_ptr<const Texture>& texture);
// `border` is left, bottom, right, top in rectangle units, `uvBorder` the same in texture units.
void FillSliced(Geometry& out, const Rect& rect, const Rect& uv, glm::vec4 border, glm::vec4 uvBorder,
                bool center, const std::shared_ptr<const Texture>& texture);
void FillTiled(Geometry& out, const Rect& rect, const Rect& uv, glm::vec2 tile,
               const std::shared_ptr<const Texture>& texture);
void FillPart(Geometry& out, const Rect& rect, const Rect& uv, FillDirection direction, float amount,
              bool invert, const std::shared_ptr<const Texture>& texture);

}  // namespace engine::ui
