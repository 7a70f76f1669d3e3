/*
 * Loads a texture on waking and adds it to the render overlay as a centred rectangle each frame,
 * scaled by the enclosing SplashRoot.
 */
#include "game/startup/splash_image.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "game/startup/splash_root.h"

ENGINE_FIELDS(SplashImage, image, width, height, depth, color);

void SplashImage::Awake() {
    // A texture handed over through SetTexture before waking is kept.
    if (!image.empty() && !texture_) texture_ = engine::Texture2D::Load(image);
}

void SplashImage::LateUpdate() {
    if (!texture_) return;
    const SplashRoot* root = GetComponentInParent<SplashRoot>();
    // Without a root one unit is one pixel; with a scale of 2 a width of 100 covers 200 pixels.
    const float scale = root ? root->PixelsPerUnit() : 1.0f;
    const float w = static_cast<float>(width) * scale;
    const float h = static_cast<float>(height) * scale;
    const float cx = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float cy = static_cast<float>(engine::Screen::height()) * 0.5f;
    world().GetSystem<engine::RenderSystem>().overlay().AddRect({cx - w * 0.5f, cy - h * 0.5f, w, h}, color,
                                                                depth, texture_);
}
