/*
 * Scrolls by moving the panel's transform one way and its clip offset the other. Press begins and
 * ends a drag, Drag moves the content at once and feeds the momentum, and LateUpdate spends that
 * momentum after the release. These moves go through MoveRelative, which also updates the scroll
 * bars, and ConstrainOffset is the shared measure of how far the content is out of bounds.
 * DragScrollView only forwards its row's input to a view.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine::ui {

ENGINE_FIELDS(ScrollView, movement, dragEffect, momentumAmount, restrictWithinPanel, horizontalScrollBar,
              verticalScrollBar);
ENGINE_FIELDS(DragScrollView, scrollView);

namespace {
constexpr float kDampen = 9;     // momentum falls by e^-9 a second
constexpr float kStopSpeed = 1;  // units a second
constexpr float kSpringStrength = 13;

// Per axis: how far the content must move to sit inside the window; a content smaller than the
// window keeps its top (or left) edge at the window's.
float AxisConstrain(float clipMin, float clipMax, float contentMin, float contentMax, bool alignMax) {
    // For a window from -100 to 100, content from -80 to 220 is longer and starts 20 too late, so
    // the result is -20. Content reaching past both edges needs no shift.
    if (contentMax - contentMin > clipMax - clipMin) {
        if (contentMin > clipMin) return clipMin - contentMin;
        if (contentMax < clipMax) return clipMax - contentMax;
        return 0;
    }
    // Content from -50 to 50 in that window moves by 50 when aligned to the maximum and by -50
    // otherwise.
    return alignMax ? clipMax - contentMax : clipMin - contentMin;
}
}  // namespace

Panel* ScrollView::panel() const {
    // Looked up at each call and null without a panel, which callers have to allow for.
    return gameObject()->GetComponent<Panel>();
}

Bounds ScrollView::ContentBounds() const {
    return CalculateRelativeWidgetBounds(*transform(), *transform());
}

glm::vec3 ScrollView::Restrict(glm::vec3 v) const {
    if (movement == ScrollMovement::Horizontal) v.y = 0;
    if (movement == ScrollMovement::Vertical) v.x = 0;
    // Scrolling never changes the content's depth.
    v.z = 0;
    return v;
}

void ScrollView::MoveRelative(const glm::vec3& offset) {
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + offset);
    if (Panel* p = panel()) {
        // The clip is in the panel's space: shifting it back keeps the window where it was.
        glm::vec3 local = t->parent() ? offset / t->localScale() : offset;
        p->clipOffset -= glm::vec2(local);
    }
    UpdateScrollBars();
}

glm::vec3 ScrollView::ConstrainOffset() const {
    const Panel* p = panel();
    if (!p) return glm::vec3(0.0f);
    Rect clip = p->ClipRect();
    Bounds content = ContentBounds();
    glm::vec3 d(AxisConstrain(clip.xMin(), clip.xMax(), content.min().x, content.max().x, false),
                AxisConstrain(clip.yMin(), clip.yMax(), content.min().y, content.max().y, true), 0);
    // The distances are in the panel's own space; the scale turns them into the parent's units
    // that MoveRelative takes. Restrict then drops the axis that does not scroll.
    return Restrict(d * transform()->localScale());
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    glm::vec3 d = ConstrainOffset();
    // The tolerance keeps rounding leftovers from counting as out of bounds and starting a spring
    // again and again.
    if (glm::length(d) < 0.01f) return false;
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(d);
    } else {
        SpringPanel::Begin(*gameObject(), transform()->localPosition() + d, kSpringStrength);
    }
    // Otherwise coasting would go on pushing against the correction. True means a correction was
    // made or begun, not that the content has arrived.
    momentum_ = glm::vec3(0.0f);
    return true;
}

glm::vec3 ScrollView::CoastOffset() const {
    // The integral of momentum * e^(-kDampen * t) over the coast.
    return momentum_ / kDampen;
}

void ScrollView::Press(bool down) {
    if (!isActiveAndEnabled()) return;
    if (down) {
        pressed_ = true;
        momentum_ = glm::vec3(0.0f);
        // A spring still running would pull the content away from the finger.
        if (SpringPanel* spring = gameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
        return;
    }
    // A release without a press before it is ignored, so onDragFinished does not fire for it.
    if (!pressed_) return;
    pressed_ = false;
    if (restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::None))
        momentum_ = glm::vec3(0.0f);
    if (dragEffect == DragEffect::None) momentum_ = glm::vec3(0.0f);
    // Raised last, so handlers find the drag over and the momentum settled.
    onDragFinished(this);
}

void ScrollView::Drag(glm::vec2 screenDelta) {
    if (!pressed_ || !isActiveAndEnabled()) return;
    const UiRoot* root = UiRoot::Of(*gameObject());
    float adjustment = root ? root->pixelSizeAdjustment() : 1.0f;
    glm::vec3 offset = Restrict(glm::vec3(screenDelta * adjustment, 0));
    // Past the end the content follows the finger at half the distance.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
        glm::length(ConstrainOffset()) > 0.01f)
        offset *= 0.5f;
    MoveRelative(offset);
    float dt = world().time().unscaledDeltaTime;
    // A frame of no length gives no speed and would divide by zero.
    if (dt > 0 && dragEffect != DragEffect::None) {
        glm::vec3 speed = offset / dt * (momentumAmount / 100.0f);
        // Blending evens out jumpy input. At 35 percent, 10 units in 0.02 s aim for 175 units a
        // second; from rest the first such drag gives 117.25, the next about 156.
        momentum_ = momentum_ + (speed - momentum_) * 0.67f;
    }
}

void ScrollView::LateUpdate() {
    if (pressed_) return;
    float dt = world().time().unscaledDeltaTime;
    if (dt <= 0 || glm::length(momentum_) < kStopSpeed) {
        momentum_ = glm::vec3(0.0f);
        return;
    }
    MoveRelative(momentum_ * dt);
    // The exponential makes the decay independent of frame rate: two steps of 0.01 s slow it
    // exactly as much as one of 0.02 s.
    momentum_ *= std::exp(-kDampen * dt);
    if (restrictWithinPanel && glm::length(ConstrainOffset()) > 0.01f) RestrictWithinBounds(false);
}

void ScrollView::UpdateScrollBars() const {
    const Panel* p = panel();
    if (!p) return;
    Rect clip = p->ClipRect();
    Bounds content = ContentBounds();
    // Content 500 high in a window of 200 hides 300; with its top 150 above the window's, the bar
    // shows 0.5. Content that fits gives 0. The share is not clamped here, so content dragged past
    // its end gives values below 0 or above 1.
    auto share = [](float hidden, float scrolled) { return hidden > 0 ? scrolled / hidden : 0.0f; };
    if (ProgressBar* bar = verticalScrollBar.get())
        bar->SetValue(share(content.size().y - clip.height, content.max().y - clip.yMax()));
    if (ProgressBar* bar = horizontalScrollBar.get())
        bar->SetValue(share(content.size().x - clip.width, clip.xMin() - content.min().x));
}

ScrollView* DragScrollView::View() const {
    // A view set on the row wins. Otherwise the search runs at each call, so a row moved under
    // another view scrolls that one; with no view found, input is dropped.
    if (scrollView) return scrollView.get();
    return gameObject()->GetComponentInParent<ScrollView>();
}

void DragScrollView::OnPress(bool down) {
    if (ScrollView* view = View()) view->Press(down);
}

void DragScrollView::OnDrag(glm::vec2 delta) {
    if (ScrollView* view = View()) view->Drag(delta);
}

}  // namespace engine::ui
