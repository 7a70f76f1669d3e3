#include "game/track/on_trigger_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(OnTriggerObject);

void OnTriggerObject::OnTriggerEnter(engine::Collider& /*other*/) {
    // TODO(run): raise OnEnter with the other collider.
}

void OnTriggerObject::OnTriggerExit(engine::Collider& /*other*/) {
    // TODO(run): raise OnExit with the other collider.
}

void OnTriggerObject::OnTriggerStay(engine::Collider& /*other*/) {
    // TODO(run): raise OnStay with the other collider.
}
