/*
 * Adapts objects to the device that DeviceInfo reports, from Start. The high-resolution switch
 * doubles the sprite, its position and its tweens and halves the parent's scale to balance them,
 * so these steps belong together. UIScale replaces the object's x and y scale on an iPad.
 */
#include "game/ui/resolution_helpers.h"

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/startup/device_info.h"

ENGINE_FIELDS(GenericResolutionSwitchHelper, highResName);
ENGINE_FIELDS(UIScale);

namespace {
glm::vec3 DoubleXY(const glm::vec3& v) {
    return {v.x * 2.0f, v.y * 2.0f, v.z};
}
}  // namespace

void GenericResolutionSwitchHelper::Start() {
    if (DeviceInfo::Instance().isHighres) SwitchToHighResolution();
}

void GenericResolutionSwitchHelper::SwitchToHighResolution() {
    if (_inited) return;
    // A second pass would double everything again, so the flag goes up before the first change.
    _inited = true;
    if (engine::ui::Sprite* sprite = GetComponent<engine::ui::Sprite>()) {
        sprite->spriteName = highResName;
        sprite->width *= 2;
        sprite->height *= 2;
    }
    engine::Transform* self = transform();
    // The half scale cancels the doubling: a sprite 100 wide at x 30 becomes 200 wide at 60 and
    // still covers 100 at 30 in the parent's surroundings. It is assigned, not multiplied, so
    // several switched children of one parent do not shrink it further.
    if (engine::Transform* parent = self->parent()) parent->SetLocalScale({0.5f, 0.5f, 1.0f});
    self->SetLocalPosition(DoubleXY(self->localPosition()));
    if (auto* scale = GetComponent<engine::ui::TweenScale>()) {
        scale->from = DoubleXY(scale->from);
        scale->to = DoubleXY(scale->to);
    }
    if (auto* position = GetComponent<engine::ui::TweenPosition>()) {
        position->from = DoubleXY(position->from);
        position->to = DoubleXY(position->to);
    }
    // Its values are not adapted here; the error only reports it.
    if (GetComponent<engine::ui::TweenTransform>())
        engine::Log::Error("A TweenTransform is used on " + gameObject()->name() +
                               " and is not handled by the resolution switcher",
                           gameObject());
}

void UIScale::Start() {
    if (DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad) ApplyTabletScale();
}

void UIScale::ApplyTabletScale() {
    engine::Transform* self = transform();
    self->SetLocalScale({iPadSize.x, iPadSize.y, self->localScale().z});
}
