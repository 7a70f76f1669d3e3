/*
 * Places and sizes 2D UI rectangles and keeps what is needed to draw them. Each anchored edge is
 * resolved from its target's space through world space into the space of the widget's parent, and
 * the results set size and position. Drawing reads quads and matrix from two separate caches, one
 * checked against the shape and one against the transform's pose, so a move alone does not refill
 * the quads. The collider helpers build on the same local rectangle and world corners.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

ENGINE_FIELDS(Widget, ENGINE_UI_WIDGET_FIELDS);

namespace {

// A target's rectangle in its own space and the transform it lies in.
bool TargetRect(const GameObject& target, Rect& rect) {
    // A widget's rectangle wins over a UI root's when the object has both.
    if (const Widget* w = target.GetComponent<Widget>()) {
        rect = w->LocalRect();
        return true;
    }
    if (const UiRoot* root = target.GetComponent<UiRoot>()) {
        rect = root->ActiveRect();
        return true;
    }
    return false;
}

// The point `relative` of the way along one axis of the target, in `space` (null: world).
float EdgeIn(const EdgeAnchor& anchor, bool horizontal, const Transform* space) {
    const GameObject& target = *anchor.target;
    Rect r;
    // A target with neither counts as a point at its own origin, so the edge still follows it.
    if (!TargetRect(target, r)) r = {0, 0, 0, 0};
    glm::vec3 local = horizontal ? glm::vec3(r.xMin() + r.width * anchor.relative, r.center().y, 0)
                                 : glm::vec3(r.center().x, r.yMin() + r.height * anchor.relative, 0);
    glm::vec3 world = target.transform()->TransformPoint(local);
    glm::vec3 inSpace = space ? space->InverseTransformPoint(world) : world;
    // The absolute part is added after the conversion, so it is in units of `space` and the
    // target's scale does not stretch it.
    return (horizontal ? inSpace.x : inSpace.y) + anchor.absolute;
}

// Places one axis from its anchored edges; returns the new size.
int PlaceAxis(const EdgeAnchor& low, const EdgeAnchor& high, bool horizontal, const Transform* space,
              float pivot, int size, float& position) {
    if (low.set() && high.set()) {
        float a = EdgeIn(low, horizontal, space);
        float b = EdgeIn(high, horizontal, space);
        // Crossed edges give size 0 at the low edge, not a negative size. With a = -50, b = 150
        // and pivot 0.5 the span is 200 and the position 50.
        float span = std::max(b - a, 0.0f);
        position = a + pivot * span;
        return static_cast<int>(std::lround(span));
    }
    // One edge alone moves the widget and keeps its size: with size 100 and pivot 0.5, a low edge
    // at 10 gives position 60 and a high edge at 10 gives -40.
    if (low.set()) position = EdgeIn(low, horizontal, space) + pivot * static_cast<float>(size);
    if (high.set()) position = EdgeIn(high, horizontal, space) - (1 - pivot) * static_cast<float>(size);
    return size;
}

}  // namespace

float Widget::finalAlpha() const {
    const Panel* p = panel();
    return color.a * (p ? p->finalAlpha() : 1.0f);
}

Panel* Widget::panel() const {
    return ancestors_.panel(*gameObject(), system_);
}

UiRoot* Widget::root() const {
    return ancestors_.root(*gameObject(), system_);
}

Rect Widget::LocalRect() const {
    glm::vec2 offset = PivotOffset(pivot);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    return {-offset.x * w, -offset.y * h, w, h};
}

std::array<glm::vec3, 4> Widget::WorldCorners() const {
    Rect r = LocalRect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
            t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

// Targets are read as they stand now, so a target that is itself anchored has to be updated before
// the widgets that follow it.
void Widget::UpdateAnchors() {
    if (!anchored()) return;
    const Transform* space = transform()->parent();
    glm::vec3 position = transform()->localPosition();
    glm::vec2 offset = PivotOffset(pivot);
    width = PlaceAxis(leftAnchor, rightAnchor, true, space, offset.x, width, position.x);
    height = PlaceAxis(bottomAnchor, topAnchor, false, space, offset.y, height, position.y);
    if (position != transform()->localPosition()) transform()->SetLocalPosition(position);
}

void Widget::ResizeCollider() {
    BoxCollider* box = gameObject()->GetComponent<BoxCollider>();
    if (!box) return;
    Rect r = LocalRect();
    glm::vec3 center(r.center(), box->center.z);
    glm::vec3 size(r.width, r.height, box->size.z);
    if (center != box->center) box->SetCenter(center);
    if (size != box->size) box->SetSize(size);
}

bool Widget::ShapeChanged() {
    return width != builtWidth_ || height != builtHeight_ || pivot != builtPivot_;
}

const Geometry& Widget::geometry() {
    // Both checks run so each subclass can note what it built from.
    bool shape = ShapeChanged();
    // The base check does not see a new colour; that takes a subclass check or MarkChanged().
    if (changed_ || shape) {
        geometry_.Clear();
        Fill(geometry_);
        builtWidth_ = width;
        builtHeight_ = height;
        builtPivot_ = pivot;
        changed_ = false;
        ++rebuilds_;
    }
    return geometry_;
}

const glm::mat4& Widget::DrawMatrix(bool keep) {
    // Once kept, the matrix is returned without looking at the transform, so a move goes unseen
    // until MarkChanged() or a call with `keep` false. Otherwise it is copied again only for
    // another transform or pose.
    if (!keep || !matrixKept_) {
        const Transform* t = transform();
        const std::uint64_t pose = t->poseVersion();
        if (t != drawMatrixOf_ || pose != drawMatrixPose_) {
            drawMatrix_ = t->localToWorldMatrix();
            drawMatrixOf_ = t;
            drawMatrixPose_ = pose;
        }
        matrixKept_ = keep;
    }
    return drawMatrix_;
}

void Widget::OnEnable() {
    ancestors_.Forget();
    system_ = &UiSystem::Of(world());
    system_->Add(*this);
}

void Widget::OnDisable() {
    UiSystem::Of(world()).Remove(*this);
    system_ = nullptr;
    drawCallQueue_.reset();
}

BoxCollider* AddColliderToFit(GameObject& object) {
    // Tested before anything is added, so an object without widgets does not gain a collider.
    if (!object.GetComponentInChildren<Widget>()) return nullptr;
    Bounds b = CalculateRelativeWidgetBounds(*object.transform(), *object.transform());
    BoxCollider* box = object.GetComponent<BoxCollider>();
    if (!box) box = object.AddComponent<BoxCollider>();
    box->SetCenter({b.center.x, b.center.y, box->center.z});
    box->SetSize({b.size().x, b.size().y, std::max(box->size.z, 1.0f)});
    return box;
}

Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content) {
    Bounds bounds;
    bool any = false;
    for (const Widget* w : content.gameObject()->GetComponentsInChildren<Widget>()) {
        if (!w->enabled()) continue;
        for (const glm::vec3& corner : w->WorldCorners()) {
            glm::vec3 p = relativeTo.InverseTransformPoint(corner);
            // The first corner starts the box; growing a default one would always take in the
            // origin, turning x 10..20 into 0..20.
            if (!any) {
                bounds = Bounds(p, glm::vec3(0.0f));
                any = true;
            } else {
                bounds.Encapsulate(p);
            }
        }
    }
    // With no enabled widget the result is a zero-size box at the position of `content`.
    if (!any) bounds = Bounds(relativeTo.InverseTransformPoint(content.position()), glm::vec3(0.0f));
    return bounds;
}

}  // namespace engine::ui
