/*
 * Copies local values, not world ones, so the two nodes coincide only if their parents' transforms
 * match.
 */
#include "game/startup/point_constraint.h"

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(PointConstraint, master);

void PointConstraint::Awake() {
    transformCached.Reset(transform());
}

void PointConstraint::LateUpdate() {
    if (!master || !transformCached) return;
    transformCached->SetLocalPosition(master->localPosition());
    transformCached->SetLocalRotation(master->localRotation());
}
