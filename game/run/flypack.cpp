#include "game/run/flypack.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/track/in_air_coins_manager.h"

ENGINE_FIELDS(Flypack, speedup, flyHeight, coinOffset, flyAheadDuration, stopBeforeLandingChunkDistance,
              characterChangeTrackLength, megaHeadstartFOV, trasitionTime);

Flypack* Flypack::Instance() {
    return CachedInstance<Flypack>();
}

void Flypack::Awake() {
    coinsManager.Reset(CachedInstance<InAirCoinsManager>());
    // TODO(power-ups): the head-start pickups; ResetPickups on OnStageMenuSequence.
}

engine::Routine Flypack::Begin() {
    // TODO(power-ups): the flight; until then the runner goes straight back on foot so a pickup never stalls
    // a run.
    if (Game* game = Game::Instance()) game->ChangeState(game->GetRunning());
    co_return;
}

void Flypack::HandleSwipe(SwipeDir /*swipeDir*/) {
    // TODO(power-ups): left and right change lane over characterChangeTrackLength.
}

void Flypack::PlacePickups(float /*z*/) {
    // TODO(power-ups): the head-start pickups just before the laid jetpack chunk.
}

void Flypack::ResetPickups() {
    // TODO(power-ups): deactivate the head-start pickup groups.
}
