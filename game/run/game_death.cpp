// The run controller's death path. Until it is built, Die only hands over to the menu.
#include "game/run/game.h"
#include "game/run/game_stats.h"

void Game::Die() {
    // TODO(run): duration, pausePowerups, isDead, OnGameOver(stats), OnGameEnded; a stateless routine stages
    // the menu 3 s later.
}

engine::Routine Game::DieSequence() {
    // TODO(run): the death sequence.
    co_return;
}

engine::Routine Game::SwitchToDieStateWhenGrounded() {
    // TODO(run): wait for the ground, then the death sequence.
    co_return;
}

engine::Routine Game::StumbleDeathSequence() {
    // TODO(run): the second stumble turns fatal after 0.2 s.
    co_return;
}

engine::Routine Game::BackToCheckPointSequence() {
    // TODO(run): the tutorial's return to its last checkpoint.
    co_return;
}

engine::Routine Game::SkipRevive() {
    // TODO(run): the declined continue.
    co_return;
}

engine::Routine Game::DelayGameOverScreen() {
    // TODO(run): the game-over screen after the wait.
    co_return;
}

void Game::Revive() {
    // TODO(run): the runner back in Running after a continue.
}

void Game::ResetEnemy() {
    // TODO(run): the chaser falls back.
}

void Game::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                     BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                     BasePlayer::StumbleVerticalHit /*verticalHit*/, const std::string& /*colliderName*/) {
    // TODO(run): a stumble while stumbling turns fatal.
}

void Game::OnCatchPlayer() {
    // TODO(run): the chaser caught the runner.
}
