#pragma once
// On the parent of a scrolled carousel's children: when a drag ends it springs the scroll view so that
// the child nearest the centre of its clip window (ahead by the view's momentum) comes to the centre.
// It can also centre a given child, or the child under a tap.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
namespace ui {
class Panel;
class ScrollView;
class SpringPanel;
}  // namespace ui
}  // namespace engine

class CenterOnChild : public engine::Behaviour {
  public:
    static constexpr float kSpringStrength = 8;

    // Stops the view's momentum and centres the child nearest the point of the content that the momentum
    // would have coasted to the clip centre.
    void Recenter();
    // Centres `target` when it is a child of this object: at once when `instant`, else by a spring.
    void CenterOnTransform(engine::Transform* target, bool instant);
    // Centres the child nearest a tap's screen x. True when that child was already the selected one.
    bool CenterOnClosestChildAtPosition(glm::vec2 clickPositionOnScreen);
    void ClearCenterObject() { mSelectedObject.Reset(); }
    // The child chosen to centre, and the one centred when the last spring ended.
    engine::GameObject* selectedObject() const { return mSelectedObject.get(); }
    engine::GameObject* centeredObject() const { return mCenteredObject.get(); }

    void OnEnable() override;

  private:
    // The scroll view above, found on first use; without one the component warns once and disables
    // itself. Null as well while the view has no panel.
    engine::ui::ScrollView* View();
    void OnDragFinished(engine::ui::ScrollView* view);
    void OnSpringFinished(engine::ui::SpringPanel* spring);
    // The move that brings `target` to the clip centre, in the panel's space, along the axes the view
    // scrolls.
    glm::vec3 OffsetToCentre(const engine::ui::ScrollView& view, const engine::Transform& target) const;
    void SpringTo(engine::ui::ScrollView& view, engine::Transform& target);

    engine::Ref<engine::ui::ScrollView> mDrag;
    engine::Ref<engine::GameObject> mSelectedObject;
    engine::Ref<engine::GameObject> mCenteredObject;
    glm::vec3 _springTarget{0.0f};
    bool _springing = false;
    bool _warned = false;
};
