#pragma once
// Scrolls the content of a clipping panel on its object: drags move the panel and shift its clip the
// other way, so the content slides under a fixed window. Released, the view coasts on its momentum
// (on real time) until it stops; dragged or coasting past the content's end it springs back. Rows that
// carry a DragScrollView hand their presses and drags to it, so a moving press on a row drags the view.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/util/bounds.h"
#include "engine/util/enum_table.h"

namespace engine::ui {

class Panel;
class ProgressBar;

#define ENGINE_UI_SCROLL_MOVEMENT(X) X(Horizontal, 0) X(Vertical, 1) X(Unrestricted, 2)
ENGINE_ENUM(ScrollMovement, ENGINE_UI_SCROLL_MOVEMENT);
#define ENGINE_UI_DRAG_EFFECT(X) X(None, 0) X(Momentum, 1) X(MomentumAndSpring, 2)
ENGINE_ENUM(DragEffect, ENGINE_UI_DRAG_EFFECT);

class ScrollView : public Behaviour {
  public:
    ScrollMovement movement = ScrollMovement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    float momentumAmount = 35;  // how much of the release speed carries on, in percent of a 1 s coast
    bool restrictWithinPanel = true;
    Ref<ProgressBar> horizontalScrollBar;
    Ref<ProgressBar> verticalScrollBar;

    Event<ScrollView*> onDragFinished;

    Panel* panel() const;
    // The content (every widget below the panel) and the clip window, in the panel's space.
    Bounds ContentBounds() const;
    // Moves the content by `offset` units in the panel's parent space (the clip stays on screen).
    void MoveRelative(const glm::vec3& offset);
    // The shift that would bring the content back inside the window (zero when it is inside).
    glm::vec3 ConstrainOffset() const;
    // Springs the content back inside the window; false when it already is.
    bool RestrictWithinBounds(bool instant);
    const glm::vec3& currentMomentum() const { return momentum_; }
    // About how far the content would still coast on its momentum if let go now, in the panel's parent
    // space.
    glm::vec3 CoastOffset() const;
    void ResetMomentum() { momentum_ = glm::vec3(0.0f); }
    bool isDragging() const { return pressed_; }

    void Press(bool down);
    void Drag(glm::vec2 screenDelta);

    void LateUpdate() override;

  private:
    glm::vec3 Restrict(glm::vec3 v) const;
    void UpdateScrollBars() const;

    glm::vec3 momentum_{0.0f};  // units a second
    bool pressed_ = false;
};

// On a row of a scroll view: its presses and drags scroll the view.
class DragScrollView : public Behaviour {
    ENGINE_MESSAGES(DragScrollView, Behaviour, OnPress, OnDrag)
  public:
    Ref<ScrollView> scrollView;  // none: the one above the row

    void OnPress(bool down);
    void OnDrag(glm::vec2 delta);

  private:
    ScrollView* View() const;
};

}  // namespace engine::ui
