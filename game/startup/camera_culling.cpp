#include "game/startup/camera_culling.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen_tint.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(CameraCulling);

void CameraCulling::SetTransparentFXCullingDistance(float distance) {
    const int layer = engine::LayerMask::NameToLayer("TransparentFX");
    if (layer < 0 || layer >= engine::Camera::kLayerCount) {
        engine::Log::Warning("CameraCulling: no layer named TransparentFX", this);
        return;
    }
    _distances[static_cast<std::size_t>(layer)] = distance;
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->SetLayerCullDistances(_distances);
}

void CameraCulling::SetToWhiteAndThenBack(float duration) {
    if (_flash) StopCoroutine(_flash);
    _flash = StartCoroutine(WhiteAndBack(duration));
}

engine::Routine CameraCulling::WhiteAndBack(float duration) {
    engine::ScreenTint* tint = GetComponent<engine::ScreenTint>();
    if (!tint) tint = gameObject()->AddComponent<engine::ScreenTint>();
    engine::Ref<engine::ScreenTint> tintRef(tint);
    // A zero or negative time would never move the value (or make it NaN): flash within a frame each way.
    auto step = [duration](float rate) {
        return duration > 0 ? rate * engine::Time::deltaTime() / duration : 1.0f;
    };
    auto show = [&tintRef](float value) {
        if (tintRef) tintRef->SetColor(engine::Color(1, 1, 1, std::clamp(value, 0.0f, 1.0f)));
    };
    tint->SetEnabled(true);
    float value = 0;
    show(value);
    while (value < 1) {
        // Past full white there is nothing more to show; an overshoot would only lengthen the fade.
        value = std::min(value + step(3.0f), 1.0f);
        show(value);
        co_await engine::NextFrame();
    }
    while (value > 0) {
        value -= step(1.5f);
        show(value);
        co_await engine::NextFrame();
    }
    if (tintRef) tintRef->SetEnabled(false);
}
