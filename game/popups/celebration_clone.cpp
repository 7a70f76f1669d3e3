/*
 * Works once, on waking: takes evenly spaced offsets from CalcCircularPoint, instantiates the
 * target at each, adopts the copies as children and then may destroy the target.
 */
#include "game/popups/celebration_clone.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"

ENGINE_FIELDS(CelebrationClone, _targetObject, _copyCount, _destroyOriginal, _radius, _axis, _alignToCloner);

void CelebrationClone::Awake() {
    if (!_targetObject) return;
    const CalcCircularPoint circle(_copyCount, _axis, _radius);
    engine::Transform* cloner = transform();
    const engine::Transform* original = _targetObject->transform();
    const glm::vec3 centre = cloner->position();
    for (int i = 0; i < _copyCount; ++i) {
        // The offset is added in world space, so turning the cloner does not tilt the circle.
        const glm::vec3 at = centre + circle.CalcCenterOffset(i);
        const glm::quat rotation =
            _alignToCloner ? engine::Mathf::LookRotation(cloner->up(), engine::Mathf::Normalize(centre - at))
                           : original->rotation();
        engine::GameObject* copy = world().Instantiate(*_targetObject, at, rotation, nullptr);
        copy->transform()->SetParent(cloner, true);
        // Set after the reparenting, so that the copy ends with the original's local scale under
        // its new parent.
        copy->transform()->SetLocalScale(original->localScale());
    }
    // Must follow the loop, which still reads the original's rotation and scale.
    if (_destroyOriginal) {
        world().Destroy(_targetObject.get());
        _targetObject.Reset();
    }
}
