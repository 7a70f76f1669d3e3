#include "game/ui/ui_spinner.h"

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"

ENGINE_FIELDS(UISpinner, _sprite, _speed, _rotateClockWise, _startManually);

void UISpinner::Awake() {
    lastTime = world().time().realtimeSinceStartup;
    if (!_sprite) {
        _sprite = GetComponent<engine::ui::Sprite>();
        if (!_sprite) engine::Log::Error("Sprite not set for this Spinner", gameObject());
    }
    if (_startManually)
        StopSpinning();
    else
        StartSpinning();
    _awake = true;
}

void UISpinner::OnEnable() {
    // The first enable follows the wake, which has already decided.
    if (_awake && !_startManually) StartSpinning();
}

void UISpinner::StartSpinning() {
    if (engine::ui::Sprite* sprite = _sprite.get()) sprite->SetEnabled(true);
    // Time spent stopped is not made up in one jump.
    lastTime = world().time().realtimeSinceStartup;
    _shouldRotate = true;
}

void UISpinner::StopSpinning() {
    if (engine::ui::Sprite* sprite = _sprite.get()) sprite->SetEnabled(false);
    _shouldRotate = false;
}

void UISpinner::Update() {
    if (!_shouldRotate) return;
    const double now = world().time().realtimeSinceStartup;
    deltaTime = static_cast<float>(now - lastTime);
    lastTime = now;
    engine::ui::Sprite* sprite = _sprite.get();
    if (!sprite) return;
    // Seen from the camera (looking along +z), a positive turn about z is counter-clockwise.
    const float degrees = _speed * deltaTime;
    sprite->transform()->Rotate({0, 0, _rotateClockWise ? -degrees : degrees});
}
