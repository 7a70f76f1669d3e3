/*
 * Caches both transforms at start, then copies x in LateUpdate: a source at x 5 moves a target at
 * (1, 2, 3) to (5, 2, 3).
 */
#include "game/startup/sync_position_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(SyncPositionHelper, fromObject, toObject);

void SyncPositionHelper::Start() {
    if (!fromObject || !toObject) {
        engine::Log::Error("SyncPositionHelper: Both from and to must be set. Disabling self", this);
        SetEnabled(false);
        return;
    }
    fromTransform.Reset(fromObject->transform());
    toTransform.Reset(toObject->transform());
}

void SyncPositionHelper::LateUpdate() {
    // Guards against either reference being empty, as both are after a failed Start.
    if (!fromTransform || !toTransform) return;
    const glm::vec3 own = toTransform->position();
    toTransform->SetPosition(glm::vec3(fromTransform->position().x, own.y, own.z));
}
