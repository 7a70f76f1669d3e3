// The run controller's death path. Until it is built, Die only hands over: to the game-over screen when
// the scene has a screen controller, to menu staging alone when it has none.
#include "engine/core/routine.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/track/track.h"
#include "game/ui/ui_screen_controller.h"

void Game::Die() {
    // The tutorial has no death: the runner goes back to its last checkpoint, once at a time.
    if (track && track->IsRunningOnTutorialTrack()) {
        if (!goingBackToCheckpoint) StartCoroutine(BackToCheckPointSequence());
        return;
    }
    GameStats& runStats = GameStats::Instance();
    runStats.duration = GetDuration();
    runStats.pausePowerups = true;
    isDead = true;
    OnGameOver.Invoke(runStats);
    OnGameEnded.Invoke();
    // No current state: swipes, hits and attachments rest until the menu is staged.
    ChangeState(nullptr, StageMenuAfterDeath());
}

engine::Routine Game::StageMenuAfterDeath() {
    co_await engine::WaitForSeconds(waitTimeBeforeScreen);
    // The game-over screen closes the run; its home and play buttons lead on from there.
    if (UIScreenController::isInstanced())
        UIScreenController::Instance()->GameOverTriggered();
    else
        StartTopMenu();
}

engine::Routine Game::DieSequence() {
    // TODO(death): the death sequence.
    co_return;
}
engine::Routine Game::SwitchToDieStateWhenGrounded() {
    // TODO(death): wait for the ground, then the death sequence.
    co_return;
}

engine::Routine Game::StumbleDeathSequence() {
    // TODO(death): the second stumble turns fatal after 0.2 s.
    co_return;
}

engine::Routine Game::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    // No state while the runner is carried back; the running routine goes on being stepped.
    ChangeState(nullptr);
    co_await engine::WaitForSeconds(backToCheckpointDelayTime);
    if (!IsInGame.Value()) {
        goingBackToCheckpoint = false;
        co_return;
    }
    if (character) character->SetBackToCheckPoint(backToCheckpointZoomTime);
    co_await engine::WaitForSeconds(backToCheckpointZoomTime);
    goingBackToCheckpoint = false;
}

engine::Routine Game::SkipRevive() {
    // TODO(death): the declined continue.
    co_return;
}

engine::Routine Game::DelayGameOverScreen() {
    // TODO(death): the game-over screen after the wait.
    co_return;
}

void Game::Revive() {
    // TODO(death): the runner back in Running after a continue.
}

void Game::ResetEnemy() {
    // TODO(death): the chaser falls back.
}

void Game::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                     BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                     BasePlayer::StumbleVerticalHit /*verticalHit*/, const std::string& /*colliderName*/) {
    // TODO(death): a stumble while stumbling turns fatal.
}

void Game::OnCatchPlayer() {
    // TODO(death): the chaser caught the runner.
}
