/*
 * Draws a bar as two overlay rectangles, worked out anew each frame from the fields, the screen
 * width and the scale of a SplashRoot found through the parents. Without a root, one unit is one
 * pixel.
 */
#include "game/startup/fill_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "game/startup/splash_root.h"

ENGINE_FIELDS(FillBar, fillAmount, width, height, bottom, depth, color, backColor);

void FillBar::SetFillAmount(float amount) {
    // NaN needs its own case, as std::clamp would hand it back unchanged.
    fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void FillBar::LateUpdate() {
    const SplashRoot* root = GetComponentInParent<SplashRoot>();
    const float scale = root ? root->PixelsPerUnit() : 1.0f;
    const float w = static_cast<float>(width) * scale;
    const float h = static_cast<float>(height) * scale;
    const float x = static_cast<float>(engine::Screen::width()) * 0.5f - w * 0.5f;
    const float y = static_cast<float>(bottom) * scale;
    // Clamped again because fillAmount is a public field that can be set without SetFillAmount.
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    engine::Overlay& overlay = world().GetSystem<engine::RenderSystem>().overlay();
    overlay.AddRect({x, y, w, h}, backColor, depth);
    if (fill > 0) overlay.AddRect({x, y, w * fill, h}, color, depth + 1);
}
