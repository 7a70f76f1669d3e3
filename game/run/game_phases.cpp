// The run controller's phases: menu staging, the start of a run and the run intro.
#include "game/run/base_game_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/following_guard.h"
#include "game/ui/main_screen.h"
#include "game/ui/top_menu_animations.h"
#include "game/ui/ui_screen_controller.h"

void Game::StartTopMenu() {
    // TODO(run): current routine = TopMenu, no current state.
}

engine::Routine Game::TopMenu() {
    // TODO(run): the menu staging: flags, audio, track and attachments cleared, StageMenuSequence, the
    // manager's part, OnMenuScreenShown.
    co_await engine::NextFrame();
}

void Game::StageMenuSequence() {
    // TODO(run): chaser hidden and stopped, runner restarted at the menu pose, camera at 43 / aspect,
    // OnStageMenuSequence.
}

void Game::StartNewRun(bool /*duel*/) {
    // TODO(run): manager's StartNewGame, purchase flag off, IsInGame, start clip, Intro as current,
    // OnGameStarted.
}

engine::Routine Game::GameIntro() {
    // TODO(run): ShowMainMenu, the endless manager, TopMenu as current with no state.
    co_await engine::NextFrame();
}

engine::Routine Game::Intro() {
    // TODO(run): prePlayTime, runner Restart, audio, ride clip, sky, startTime; step the manager's Intro
    // until it ends.
    co_await engine::NextFrame();
}

void Game::ChangeState(CharacterState* /*state*/) {
    // TODO(run): characterState = state; a present state's Begin becomes the current routine.
}

void Game::ChangeState(CharacterState* /*state*/, engine::Routine /*thread*/) {
    // TODO(run): characterState and the current routine as given.
}
