#include "game/startup/launch_adpter.h"

#include <cstdint>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_root.h"

ENGINE_FIELDS(LaunchAdpter, texture, root);

void LaunchAdpter::Start() {
    engine::ui::Image* widget = texture.get();
    engine::ui::UiRoot* layoutRoot = root.get();
    if (!widget || !widget->texture() || !layoutRoot) return;
    const engine::Texture& image = *widget->texture();
    // An empty image has no aspect to keep.
    if (image.width() <= 0 || image.height() <= 0) return;
    if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    // Whole-number arithmetic gives the exact truncation of height / a and a * width, so an image of the
    // screen's own aspect is not a unit short.
    const std::int64_t texW = image.width(), texH = image.height();
    const std::int64_t screenW = engine::Screen::width(), screenH = engine::Screen::height();
    const std::int64_t manualHeight = layoutRoot->manualHeight;
    if (screenH * texW > texH * screenW) {  // screen aspect above the image's
        widget->height = static_cast<int>(manualHeight);
        widget->width = static_cast<int>(manualHeight * texW / texH);
    } else {
        const std::int64_t width = manualHeight * screenW / screenH;
        widget->width = static_cast<int>(width);
        widget->height = static_cast<int>(width * texH / texW);
    }
}
