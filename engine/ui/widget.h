#pragma once
// The base of everything drawn in the 2D UI: a rectangle of `width` x `height` UI units around its
// transform (where the pivot says), a depth inside its panel, a colour whose alpha is multiplied by the
// panel's. Edges can be anchored to another widget or to the UI root: each anchored edge follows a point
// `relative` of the way across the target (0 left/bottom, 1 right/top) plus `absolute` units.
#include <array>
#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "engine/ui/ancestor_cache.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pivot.h"
#include "engine/ui/screen_quads.h"
#include "engine/util/bounds.h"
#include "engine/util/color.h"
#include "engine/util/rect.h"

namespace engine {
class BoxCollider;
}

namespace engine::ui {

class Panel;
class UiRoot;
class UiSystem;

struct EdgeAnchor {
    Ref<GameObject> target;  // a widget's object or the UI root's; none: the edge is free
    float relative = 0;
    float absolute = 0;

    bool set() const { return static_cast<bool>(target); }
};
ENGINE_FIELDS(EdgeAnchor, target, relative, absolute);

class Widget : public Behaviour {
  public:
    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color = Color::white;
    EdgeAnchor leftAnchor;
    EdgeAnchor rightAnchor;
    EdgeAnchor bottomAnchor;
    EdgeAnchor topAnchor;
    bool resizeCollider = false;  // keep a box collider on this object the size of the widget

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The colour's alpha times the panel's.
    float finalAlpha() const;
    Panel* panel() const;
    // The UI root above the widget, or null.
    UiRoot* root() const;

    // The rectangle in the widget's own space.
    Rect LocalRect() const;
    // Its corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    bool anchored() const {
        return leftAnchor.set() || rightAnchor.set() || bottomAnchor.set() || topAnchor.set();
    }
    // Moves and sizes the widget to its anchored edges.
    void UpdateAnchors();
    // Fits the object's box collider to the widget (its depth kept).
    void ResizeCollider();

    // The drawn quads, rebuilt when the shape changed since the last call.
    const Geometry& geometry();
    // Forces a rebuild at the next draw (for changes the widget cannot see, like an atlas reloaded, or a
    // move under a panel whose widgets are static).
    void MarkChanged() {
        changed_ = true;
        matrixKept_ = false;
    }
    int rebuilds() const { return rebuilds_; }
    // Where the widget is drawn from: its transform's matrix, read again each time unless `keep` (its
    // panel's widgets are static) and it was kept before.
    const glm::mat4& DrawMatrix(bool keep);

    // The render queue of the draw call holding the widget's first quad in the last frame drawn; nothing
    // while it was not drawn.
    std::optional<int> drawCallQueue() const { return drawCallQueue_; }
    void SetDrawCallQueue(std::optional<int> queue) { drawCallQueue_ = queue; }
    // Its quads in screen pixels as the UI system last drew them.
    ScreenQuads& screenQuads() { return screenQuads_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Fills `out` with the widget's quads in its own space.
    virtual void Fill(Geometry& out) { (void)out; }
    // True when anything Fill reads has changed since the last rebuild; the base checks size and pivot.
    virtual bool ShapeChanged();
    // Room for that many quads, so a rebuild with more than before need not grow the geometry.
    void ReserveQuads(std::size_t quads) { geometry_.Reserve(quads); }

  private:
    Geometry geometry_;
    int builtWidth_ = -1;
    int builtHeight_ = -1;
    Pivot builtPivot_ = Pivot::Center;
    bool changed_ = true;
    int rebuilds_ = 0;
    glm::mat4 drawMatrix_{1.0f};
    bool matrixKept_ = false;
    // What the draw matrix was read from: another transform or a newer pose reads it again.
    const Transform* drawMatrixOf_ = nullptr;
    std::uint64_t drawMatrixPose_ = 0;
    UiSystem* system_ = nullptr;       // while enabled
    mutable AncestorCache ancestors_;  // used while enabled
    std::optional<int> drawCallQueue_;
    ScreenQuads screenQuads_;
};

// Gives `object` a box collider (keeping one it has) covering its widgets and those below it, so it
// takes touches; null when there is no widget to fit.
BoxCollider* AddColliderToFit(GameObject& object);

// The designer fields every widget type lists before its own.
#define ENGINE_UI_WIDGET_FIELDS \
    width, height, pivot, depth, color, leftAnchor, rightAnchor, bottomAnchor, topAnchor, resizeCollider

// The box holding every active widget at or below `content`, in the space of `relativeTo`.
Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content);

}  // namespace engine::ui
