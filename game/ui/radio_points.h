#pragma once
// On a carousel's grid: remembers the selected child, keeps an indicator under it, and steps the
// selection left and right for the arrow buttons.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class RadioPoints : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> selected;  // the indicator

    // Selects `target` (a child) and moves the indicator under it; none clears the selection.
    void SelectOnTransform(engine::Transform* target);
    // Steps the selection by `add` children. False, with nothing changed, without a selection or when
    // the step leaves the carousel; `toEnd` tells whether the new child is the first or the last.
    bool SelectOnChildAtIndex(int add, bool& toEnd);
    engine::GameObject* SelectedObject() const { return mSelectedObject.get(); }
    void ClearSelectedObject() { mSelectedObject.Reset(); }

  private:
    engine::Ref<engine::GameObject> mSelectedObject;
};
