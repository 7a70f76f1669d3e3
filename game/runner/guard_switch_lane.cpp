#include "game/runner/guard_switch_lane.h"

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(GuardSwitchLane, character, guardXSmoothTime);

void GuardSwitchLane::Update() {
    // TODO(chaser): x and y of character, own z.
}
