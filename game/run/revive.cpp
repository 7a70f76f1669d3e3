#include "game/run/revive.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(Revive, WaitForParticlesDelay, RemoveObstaclesDistance);

Revive* Revive::Instance() {
    return CachedInstance<Revive>();
}

engine::Routine Revive::ReviveNow() {
    // TODO(run): the revive sequence comes with the death path.
    co_return;
}

void Revive::SendRevive() {
    StartCoroutine(ReviveNow());
}

void Revive::SendSkipRevive() {
    // TODO(run): start Game.SkipRevive on this component.
}
