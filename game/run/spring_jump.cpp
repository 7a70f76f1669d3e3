#include "game/run/spring_jump.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/track/spring_jump_coins_manager.h"

ENGINE_FIELDS(SpringJump);

SpringJump* SpringJump::Instance() {
    return CachedInstance<SpringJump>();
}

void SpringJump::Awake() {
    coinsManager.Reset(CachedInstance<SpringJumpCoinsManager>());
}

engine::Routine SpringJump::Begin() {
    // TODO(power-ups): the bounce; until then the runner goes straight back on foot so a pickup never stalls
    // a run.
    if (Game* game = Game::Instance()) game->ChangeState(game->GetRunning());
    co_return;
}

void SpringJump::HandleSwipe(SwipeDir /*swipeDir*/) {
    // TODO(power-ups): left and right change lane during the bounce.
}

void SpringJump::Stop() {
    // TODO(power-ups): end the bounce.
}
