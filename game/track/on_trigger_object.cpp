/*
 * Forwards each trigger callback unchanged to its matching event, so listeners need not sit on the
 * collider's object.
 */
#include "game/track/on_trigger_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(OnTriggerObject);

void OnTriggerObject::OnTriggerEnter(engine::Collider& other) {
    OnEnter.Invoke(other);
}

void OnTriggerObject::OnTriggerExit(engine::Collider& other) {
    OnExit.Invoke(other);
}

void OnTriggerObject::OnTriggerStay(engine::Collider& other) {
    OnStay.Invoke(other);
}
