/*
 * Works out a panel's combined alpha, its clip rectangle and which panel draws an object, and
 * registers the panel with its world's UiSystem while it is enabled. Alpha and clip are computed
 * from the fields at each call, so nothing needs telling when those change.
 */
#include "engine/ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {

ENGINE_FIELDS(Panel, depth, alpha, clipping, clipRegion, clipOffset, clipSoftness, widgetsAreStatic);

float Panel::finalAlpha() const {
    float a = alpha;
    for (const Panel* p = above(); p; p = p->above()) a *= p->alpha;
    return a;
}

const Panel* Panel::above() const {
    // The search starts at the parent, so finalAlpha does not count this panel's own alpha twice.
    const Transform* parent = transform()->parent();
    return parent ? ancestors_.panel(*parent->gameObject(), system_) : nullptr;
}

Rect Panel::ClipRect() const {
    // The default region with an offset of (0, -50) spans x -150 to 150 and y -150 to 50.
    glm::vec2 center = glm::vec2(clipRegion.x, clipRegion.y) + clipOffset;
    return {center.x - clipRegion.z * 0.5f, center.y - clipRegion.w * 0.5f, clipRegion.z, clipRegion.w};
}

std::array<glm::vec3, 4> Panel::ClipWorldCorners() const {
    Rect r = ClipRect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
            t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool Panel::IsVisible(const glm::vec3& world) const {
    if (!clips()) return true;
    // The local z is ignored, points on the edge count as inside, and softness plays no part.
    glm::vec3 local = transform()->InverseTransformPoint(world);
    Rect r = ClipRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Panel::SetDepthOfSubtree(int newDepth) {
    // Adding a step keeps the panels' relative order: depths 5 and 7 become 10 and 12 when the
    // first is set to 10.
    int step = newDepth - depth;
    for (Panel* p : gameObject()->GetComponentsInChildren<Panel>(true)) p->depth += step;
}

void Panel::Refresh() {
    // Widgets below a nested panel turn up here too; the comparison leaves them alone.
    for (Widget* w : gameObject()->GetComponentsInChildren<Widget>(true))
        if (w->panel() == this) w->MarkChanged();
}

Panel* Panel::Of(const GameObject& object) {
    // A disabled panel is passed over and the search goes on upwards.
    for (const GameObject* go = &object; go; go = go->parentObject())
        if (Panel* p = go->GetComponent<Panel>(); p && p->enabled()) return p;
    return nullptr;
}

void Panel::OnEnable() {
    // Drops ancestors remembered from an earlier time enabled.
    ancestors_.Forget();
    system_ = &UiSystem::Of(world());
    system_->Add(*this);
}

void Panel::OnDisable() {
    UiSystem::Of(world()).Remove(*this);
    system_ = nullptr;
}

}  // namespace engine::ui
