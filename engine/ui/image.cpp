/*
 * Draws a widget as one textured quad, loading the texture on first use and again when texturePath
 * changes.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine::ui {

ENGINE_FIELDS(Image, ENGINE_UI_WIDGET_FIELDS, texturePath, uvRect);

const std::shared_ptr<const Texture>& Image::texture() {
    if (texturePath != loadedPath_) {
        loadedPath_ = texturePath;
        texture_ = texturePath.empty() ? nullptr : Texture2D::Load(texturePath);
    }
    return texture_;
}

void Image::SetTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    // Marks the current path as loaded, so texture() keeps this texture until texturePath changes.
    loadedPath_ = texturePath;
}

bool Image::ShapeChanged() {
    // Called before the || so that the base check runs every time.
    bool base = Widget::ShapeChanged();
    return base || texture().get() != builtTexture_ || uvRect != builtUv_;
}

void Image::Fill(Geometry& out) {
    builtTexture_ = texture().get();
    builtUv_ = uvRect;
    if (!builtTexture_) return;
    out.AddRect(LocalRect(), {uvRect.x, uvRect.y, uvRect.z, uvRect.w}, texture_);
}

}  // namespace engine::ui
