/*
 * Rounds a scroll view's height position to whole screen pixels after each frame's movement. Start
 * finds the view on the same object, and LateUpdate reads the pixel factor afresh before it uses
 * it. The correction goes through the view's MoveRelative instead of a direct write to the
 * transform.
 */
#include "game/ui/scroll_panel_pixel_perfect.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"

ENGINE_FIELDS(ScrollPanelPixelPerfect);

void ScrollPanelPixelPerfect::Start() {
    dragPanel = GetComponent<engine::ui::ScrollView>();
    ReadPixelFactor();
}

void ScrollPanelPixelPerfect::ReadPixelFactor() {
    const engine::ui::UiRoot* root = engine::ui::UiRoot::Of(*gameObject());
    if (!root) root = world().FindObjectOfType<engine::ui::UiRoot>();
    // The root never reports less than one screen pixel, so its units per pixel are above 0.
    if (root) _pixelFactor = 1.0f / root->pixelSizeAdjustment();
}

void ScrollPanelPixelPerfect::LateUpdate() {
    engine::ui::ScrollView* view = dragPanel.get();
    if (!view) return;
    ReadPixelFactor();
    const float y = view->transform()->localPosition().y;
    // At 2 units per pixel the factor is 0.5: y 10.3 is 5.15 pixels, rounds to 5 and gives 10, a
    // move of -0.3.
    const float onPixel = std::nearbyint(y * _pixelFactor) / _pixelFactor;
    if (onPixel != y) view->MoveRelative({0, onPixel - y, 0});
}
