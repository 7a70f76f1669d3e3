/*
 * Keeps a value between 0 and 1 and draws it through a foreground widget and an optional thumb.
 * SetValue clamps, snaps and redraws before it raises the event, so handlers find the bar up to
 * date. Slider turns a touch into a share of the full bar and passes it to SetValue. Drawing and
 * touch both rely on the full size that Show records once.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

ENGINE_FIELDS(ProgressBar, foreground, thumb, direction, numberOfSteps);
ENGINE_FIELDS(Slider, foreground, thumb, direction, numberOfSteps);

void ProgressBar::Awake() {
    Show();
}

void ProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        // The stops include both ends: with 5 steps there are 4 gaps, so 0.6 becomes round(2.4) /
        // 4 = 0.5.
        float steps = static_cast<float>(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    // Compared after snapping, so a drag that stays within one stop raises no event.
    if (value == value_) return;
    value_ = value;
    Show();
    onChange(this);
}

void ProgressBar::Show() {
    Widget* fg = foreground.get();
    if (!fg) return;
    if (!measured_) {
        // Taken once, because the code below overwrites the width or height; measuring again would
        // take a shortened bar for the full one.
        fullWidth_ = fg->width;
        fullHeight_ = fg->height;
        measured_ = true;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(fg); sprite && sprite->type == SpriteType::Filled) {
        sprite->fillAmount = value_;
        sprite->fillDirection = horizontal() ? FillDirection::Horizontal : FillDirection::Vertical;
        sprite->invert = inverted();
    } else if (horizontal()) {
        fg->width = static_cast<int>(std::lround(static_cast<float>(fullWidth_) * value_));
    } else {
        fg->height = static_cast<int>(std::lround(static_cast<float>(fullHeight_) * value_));
    }
    if (GameObject* t = thumb.get()) {
        // The thumb sits at the value's point of the full bar, in the foreground's space.
        glm::vec2 pivot = PivotOffset(fg->pivot);
        glm::vec2 size(fullWidth_, fullHeight_);
        float share = inverted() ? 1 - value_ : value_;
        // Start at the lower left corner, which lies at minus pivot times size. With pivot (0,
        // 0.5), size 200 by 20 and value 0.25 the thumb lands at (50, 0).
        glm::vec3 local(-pivot * size, 0);
        if (horizontal())
            local += glm::vec3(size.x * share, size.y * 0.5f, 0);
        else
            local += glm::vec3(size.x * 0.5f, size.y * share, 0);
        glm::vec3 world = fg->transform()->TransformPoint(local);
        Transform* tt = t->transform();
        glm::vec3 p = tt->parent() ? tt->parent()->InverseTransformPoint(world) : world;
        p.z = tt->localPosition().z;
        tt->SetLocalPosition(p);
    }
}

void Slider::OnPress(bool down) {
    if (down) FollowTouch();
}

void Slider::OnDrag(glm::vec2) {
    FollowTouch();
}

void Slider::FollowTouch() {
    Widget* fg = foreground.get();
    const CurrentTouch& touch = UiSystem::Of(world()).events().touch();
    if (!fg || !touch.camera || !touch.camera->camera()) return;
    // A foreground assigned after Awake has no recorded size yet.
    if (!measured_) Show();
    glm::vec3 world = touch.camera->camera()->ScreenToWorldPoint(glm::vec3(touch.position, 0));
    glm::vec3 local = fg->transform()->InverseTransformPoint(world);
    glm::vec2 pivot = PivotOffset(fg->pivot);
    glm::vec2 size(std::max(fullWidth_, 1), std::max(fullHeight_, 1));
    // The reverse of the thumb's placement in Show: local x 50 on that 200 wide bar gives 0.25.
    // Touches past the ends fall outside 0..1 and are clamped by SetValue.
    glm::vec2 share = (glm::vec2(local) + pivot * size) / size;
    float v = horizontal() ? share.x : share.y;
    SetValue(inverted() ? 1 - v : v);
}

}  // namespace engine::ui
