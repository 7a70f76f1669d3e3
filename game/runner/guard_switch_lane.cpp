/*
 * Copies the followed transform's x and y outright each frame, without smoothing, keeps its own z,
 * and stands still while character is unset.
 */
#include "game/runner/guard_switch_lane.h"

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(GuardSwitchLane, character, guardXSmoothTime);

void GuardSwitchLane::Update() {
    const engine::Transform* followed = character.get();
    if (!followed) return;
    const glm::vec3 level = followed->position();
    engine::Transform* self = transform();
    self->SetPosition({level.x, level.y, self->position().z});
}
