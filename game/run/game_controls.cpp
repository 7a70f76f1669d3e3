// The run controller's touch reading and pause.
#include "game/run/game.h"

void Game::HandleControls() {
    // TODO(run): touch 0 into one swipe per touch, handed to the current state; ignored while paused.
}

SwipeDir Game::AnalyzeSwipe(const Swipe& /*swipeToAnalyze*/) const {
    // TODO(run): below distanceMin at depth 2 None; else the best of up, down, left, right (ties to the
    // earlier).
    return SwipeDir::None;
}

void Game::TriggerPause(bool /*pauseGame*/, bool /*ad*/) {
    // TODO(run): ingameTouchDetection for an ad, else _paused; time scale 0 or 1; OnPauseChange.
}
