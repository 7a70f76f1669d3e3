/*
 * Finds a world point on a container's or the screen's rectangle and moves the object there. Apply
 * works in the rectangle's own space, goes to world space for the pixel offset, then into the
 * parent's space to store the result. OnEnable must run before Apply, since it sets the system
 * that the root lookup is given.
 */
#include "engine/ui/side_anchor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine::ui {

ENGINE_FIELDS(SideAnchor, side, container, relativeOffset, pixelOffset);

void SideAnchor::Apply() {
    UiRoot* root = ancestors_.root(*gameObject(), system_);
    Rect rect;
    const Transform* space = nullptr;
    if (container) {
        if (const Widget* w = container->GetComponent<Widget>()) {
            rect = w->LocalRect();
        } else if (const UiRoot* r = container->GetComponent<UiRoot>()) {
            rect = r->ActiveRect();
        }
        space = container->transform();
    } else if (root) {
        rect = root->ActiveRect();
        space = root->transform();
    } else {
        return;
    }
    // The pivot and the relative offset are both shares of the size. A 100 by 40 rectangle at
    // (-50, -20) with shares (1, 0.5) plus (0.1, 0) gives (60, 0).
    glm::vec2 point = rect.position() + rect.size() * (PivotOffset(side) + relativeOffset);
    glm::vec3 world = space->TransformPoint(glm::vec3(point, 0));
    // Screen pixels become root units, then world units through the root's scale.
    if (root) {
        glm::vec3 perUnit = root->transform()->lossyScale();
        world.x += pixelOffset.x * root->pixelSizeAdjustment() * perUnit.x;
        world.y += pixelOffset.y * root->pixelSizeAdjustment() * perUnit.y;
    } else {
        world.x += pixelOffset.x;
        world.y += pixelOffset.y;
    }
    Transform* t = transform();
    glm::vec3 local = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
    local.z = t->localPosition().z;
    // The depth was copied back first, so a difference in z alone never causes a write.
    if (local != t->localPosition()) t->SetLocalPosition(local);
}

void SideAnchor::OnEnable() {
    ancestors_.Forget();
    system_ = &UiSystem::Of(world());
    system_->Add(*this);
}

void SideAnchor::OnDisable() {
    UiSystem::Of(world()).Remove(*this);
    system_ = nullptr;
}

}  // namespace engine::ui
