// The run controller's side of a continue: the runner back in Running, the chaser back behind it.
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/following_guard.h"

void Game::Revive() {
    ResetEnemy();
    if (character && character->IsStumbling()) character->StopStumble();
    GameStats::Instance().pausePowerups = false;
    IsInGame.SetValue(true);
    // A pending death routine must not act on the revived run.
    StopAllCoroutines();
    ChangeState(running.get());
    isDead = false;
}

void Game::ResetEnemy() {
    FollowingGuard* chaser = neighbours_.Need(enemies.get(), "FollowingGuard", this);
    if (!chaser) return;
    chaser->SetEnabled(true);
    chaser->MuteProximityLoop();
    chaser->StartCoroutine(chaser->ResetCatchUpCoroutine(chaser->resetCatchUpDuration));
    chaser->ResetModelRootPosition();
    chaser->ShowEnemies(false);
}
