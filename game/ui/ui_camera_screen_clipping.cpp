/*
 * Works out a viewport from the display size and sets it on the camera of the same object. Start
 * applies the screen-sized clip, and CalculateClipping can be called again for either size.
 */
#include "game/ui/ui_camera_screen_clipping.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "game/ui/ui_layout_context.h"

ENGINE_FIELDS(UICameraScreenClipping);

engine::Rect UICameraScreenClipping::ClippedViewport(const engine::Rect& current, int widthPixels,
                                                     int heightPixels, bool popupSizedClip) {
    if (widthPixels <= 0 || heightPixels <= 0) return current;
    engine::Rect rect = current;
    if (!IsOutOfProportion(widthPixels, heightPixels)) {
        // The layout width in units of a display 480 units high; up to 16:9 that is at least 270.
        const std::int64_t layoutWidth = std::int64_t{widthPixels} * 480 / heightPixels;
        // A 960 by 1280 display has a layout width of 960 * 480 / 1280 = 360: the screen clip is
        // 300 / 360, about 0.83, at x = 0.08, and the popup clip 265 / 360, about 0.74, at x =
        // 0.13.
        rect.width = (popupSizedClip ? POPUP_WIDTH : SCREEN_WIDTH) / static_cast<float>(layoutWidth);
        rect.x = 0.5f - rect.width / 2;
    } else if (popupSizedClip) {
        // Each fixed share is centred: 0.085 + 0.83 + 0.085 = 1.
        rect.x = 0.085f;
        rect.width = 0.83f;
    } else {
        rect.x = 0.05f;
        rect.width = 0.9f;
    }
    return rect;
}

void UICameraScreenClipping::Start() {
    _cam = GetComponent<engine::Camera>();
    if (!_cam) {
        engine::Log::Error("The UICameraScreenClipping script is not attached to a Camera", gameObject());
        return;
    }
    CalculateClipping(false);
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    // Lets a call made before Start find the camera itself.
    if (!_cam) _cam = GetComponent<engine::Camera>();
    engine::Camera* cam = _cam.get();
    if (!cam) return;
    // A missing root is only logged; the clipping takes nothing from it and goes ahead.
    if (!ScreenControllerRoot())
        engine::Log::Error("The UIScreenController's UI root is not set", gameObject());
    cam->SetRect(
        ClippedViewport(cam->rect(), engine::Screen::width(), engine::Screen::height(), popupSizedClip));
}
