/*
 * Turns the end of a drag, a tap or a direct request into one chosen child and moves the scroll
 * view until that child lies at the centre of the clip window. The entry points get the view from
 * View(), which also subscribes to its drag ends, and then either hand the child to SpringTo or
 * shift the view at once. The selected child changes when a move starts, the centred one when it
 * ends. _springTarget and _springing link a spring's end report to the move that began it.
 */
#include "game/ui/center_on_child.h"

#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/spring_position.h"
#include "game/startup/device_info.h"

ENGINE_FIELDS(CenterOnChild);

namespace {

glm::vec3 ClipCentreInWorld(const engine::ui::Panel& panel) {
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre.
    const auto corners = panel.ClipWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// A tap's screen x in carousel units: the width of a virtual screen, less its margin.
float CarouselX(float screenX) {
    const float screenWidth = static_cast<float>(engine::Screen::width());
    // A tap in the middle of the screen gives 144 in both cases: 0.5 * 384 - 48 and 0.5 * 320 -
    // 16.
    if (DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad)
        return screenX / screenWidth * 384.0f - 48.0f;
    return screenX / screenWidth * 320.0f - 16.0f;
}

}  // namespace

void CenterOnChild::OnEnable() {
    Recenter();
}

engine::ui::ScrollView* CenterOnChild::View() {
    if (!mDrag) {
        mDrag = gameObject()->GetComponentInParent<engine::ui::ScrollView>();
        if (!mDrag) {
            if (!_warned)
                engine::Log::Warning(typeName() + " requires " +
                                         engine::detail::DemangledName(typeid(engine::ui::ScrollView)) +
                                         " on a parent object in order to work",
                                     gameObject());
            _warned = true;
            // A later call searches the parents again, but _warned keeps the message from
            // repeating.
            SetEnabled(false);
            return nullptr;
        }
        mDrag->onDragFinished.Add(this, &CenterOnChild::OnDragFinished);
    }
    engine::ui::ScrollView* view = mDrag.get();
    return view->panel() ? view : nullptr;
}

void CenterOnChild::OnDragFinished(engine::ui::ScrollView*) {
    // The subscription stays in place while the component is disabled, so this check keeps it from
    // moving the view then.
    if (enabled()) Recenter();
}

glm::vec3 CenterOnChild::OffsetToCentre(const engine::ui::ScrollView& view,
                                        const engine::Transform& target) const {
    const engine::Transform& panelTransform = *view.transform();
    const glm::vec2 centre = view.panel()->ClipRect().center();
    // With the clip centre at x 100, a child at x 300 in panel space gives an offset of 200.
    glm::vec3 offset = panelTransform.InverseTransformPoint(target.position()) - glm::vec3(centre, 0);
    if (view.movement == engine::ui::ScrollMovement::Vertical) offset.x = 0;
    if (view.movement == engine::ui::ScrollMovement::Horizontal) offset.y = 0;
    offset.z = 0;
    return offset;
}

void CenterOnChild::SpringTo(engine::ui::ScrollView& view, engine::Transform& target) {
    mSelectedObject = target.gameObject();
    // The panel moves against the offset: a child 200 to the right needs the panel 200 further
    // left.
    _springTarget = view.transform()->localPosition() - OffsetToCentre(view, target);
    _springing = true;
    engine::ui::SpringPanel& spring =
        engine::ui::SpringPanel::Begin(*view.gameObject(), _springTarget, kSpringStrength);
    // One subscription, however many springs this starts.
    spring.onFinished.Remove(this, &CenterOnChild::OnSpringFinished);
    spring.onFinished.Add(this, &CenterOnChild::OnSpringFinished);
}

void CenterOnChild::OnSpringFinished(engine::ui::SpringPanel* spring) {
    // The scroll view springs back inside its bounds with the same spring; only this one's end counts.
    if (!_springing || spring->target != _springTarget) return;
    // A second report for the same target is now ignored until SpringTo sets the flag again.
    _springing = false;
    mCenteredObject = mSelectedObject;
}

void CenterOnChild::Recenter() {
    engine::ui::ScrollView* view = View();
    if (!view) return;
    // Aim where the coast would have carried the window: the content moves on, so the centre falls back.
    const engine::Transform* parent = view->transform()->parent();
    // The coast is in the space of the view's parent, while the children are compared in world
    // space.
    const glm::vec3 coast = parent ? parent->TransformVector(view->CoastOffset()) : view->CoastOffset();
    const glm::vec3 aim = ClipCentreInWorld(*view->panel()) - coast;
    // Cleared only after CoastOffset has been read, since the aim depends on the momentum.
    view->ResetMomentum();

    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        const glm::vec3 d = child->position() - aim;
        // The squared distance ranks the children just as well and needs no root; on a tie the
        // earlier child stays.
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            closest = child;
        }
    }
    // With no active child nothing moves and the selection is dropped, but the centred object
    // keeps its value.
    if (!closest) {
        mSelectedObject.Reset();
        return;
    }
    SpringTo(*view, *closest);
}

void CenterOnChild::CenterOnTransform(engine::Transform* target, bool instant) {
    // Only direct children qualify; null or any other transform is ignored without a message.
    if (!target || target->parent() != transform()) return;
    engine::ui::ScrollView* view = View();
    if (!view) return;
    view->ResetMomentum();
    if (!instant) {
        SpringTo(*view, *target);
        return;
    }
    mSelectedObject = target->gameObject();
    // A spring still under way would carry the view off again.
    if (auto* spring = view->gameObject()->GetComponent<engine::ui::SpringPanel>()) spring->SetEnabled(false);
    // With the flag down, a late end report from the old spring can't alter the centred object.
    _springing = false;
    view->MoveRelative(-OffsetToCentre(*view, *target));
    mCenteredObject = mSelectedObject;
}

bool CenterOnChild::CenterOnClosestChildAtPosition(glm::vec2 clickPositionOnScreen) {
    engine::ui::ScrollView* view = View();
    if (!view) return false;
    // Measured from the left edge of the clip window, and compared with the children's local x
    // alone.
    const float aim = view->panel()->ClipRect().xMin() + CarouselX(clickPositionOnScreen.x);
    engine::Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        const float distance = std::abs(child->localPosition().x - aim);
        if (distance < best) {
            best = distance;
            closest = child;
        }
    }
    if (!closest) return false;
    engine::GameObject* picked = closest->gameObject();
    // Already chosen and at rest in the centre, so no new spring is needed.
    if (picked == mSelectedObject.get() && picked == mCenteredObject.get()) return true;
    // Read before SpringTo, which overwrites the selection.
    const bool wasSelected = picked == mSelectedObject.get();
    // Nothing counts as centred until the new spring reports its end.
    mCenteredObject.Reset();
    SpringTo(*view, *closest);
    return wasSelected;
}
