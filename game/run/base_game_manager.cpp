#include "game/run/base_game_manager.h"

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/following_guard.h"
#include "game/track/track.h"

void BaseGameManager::Awake() {
    // TODO(run): character, camera, the model's animation player, chaser, game and track.
}

engine::Routine BaseGameManager::TopMenu() {
    co_await engine::NextFrame();
}

void BaseGameManager::StartNewGame() {}

engine::Routine BaseGameManager::DelayGameOverScreen() {
    co_await engine::NextFrame();
}

engine::Routine BaseGameManager::Intro() {
    co_await engine::NextFrame();
}

void BaseGameManager::HandleCriticalHit() {}

bool BaseGameManager::IsDead() const {
    return false;
}

float BaseGameManager::GetFixedDuration() const {
    // TODO(run): fixed-step time now minus fixedStartTime.
    return 0.0f;
}
