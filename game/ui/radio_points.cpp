/*
 * Holds the selection as an object and not as an index. Stepping reads the object's current
 * sibling index, adds the step and selects the child found there, which also moves the indicator.
 */
#include "game/ui/radio_points.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(RadioPoints, selected);

void RadioPoints::SelectOnTransform(engine::Transform* target) {
    if (!target) {
        mSelectedObject.Reset();
        return;
    }
    mSelectedObject = target->gameObject();
    // Only x follows the child; y comes from this object's own position.
    if (engine::Transform* indicator = selected.get())
        indicator->SetLocalPosition({target->localPosition().x, transform()->localPosition().y, 0});
}

bool RadioPoints::SelectOnChildAtIndex(int add, bool& toEnd) {
    toEnd = false;
    const engine::GameObject* current = mSelectedObject.get();
    if (!current) return false;
    const engine::Transform* self = transform();
    const int target = current->transform()->GetSiblingIndex() + add;
    const int last = self->childCount() - 1;
    if (target < 0 || target > last) return false;
    // With five children `last` is 4: a step of 1 from child 3 reaches 4 and sets `toEnd`, and one
    // more is refused above.
    toEnd = target == 0 || target == last;
    SelectOnTransform(self->GetChild(target));
    return true;
}
