#include "game/run/revive.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"

ENGINE_FIELDS(Revive, WaitForParticlesDelay, RemoveObstaclesDistance);

Revive* Revive::Instance() {
    return CachedInstance<Revive>();
}

engine::Routine Revive::ReviveNow() {
    // TODO(death): the revive sequence.
    co_return;
}

void Revive::SendRevive() {
    StartCoroutine(ReviveNow());
}

void Revive::SendSkipRevive() {
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "SendSkipRevive");
}

void Revive::StartSkip() {
    if (Game* game = Game::Instance()) StartCoroutine(game->SkipRevive());
}
