/*
 * Supplies the behaviour the mode managers share: references to the runner, camera, guard, game
 * and track are looked up on waking and can be looked up again later. The mode hooks do nothing or
 * last a single frame, so a mode overrides just those it needs.
 */
#include "game/run/base_game_manager.h"

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_rendering.h"
#include "game/runner/following_guard.h"
#include "game/track/track.h"

void BaseGameManager::Awake() {
    FindMissingNeighbours();
}

void BaseGameManager::FindMissingNeighbours() {
    if (!character) character.Reset(Character::Instance());
    if (!characterCamera) characterCamera.Reset(CharacterCamera::Instance());
    // The animation is reached through the rendering singleton, so it stays empty until that
    // singleton exists, and a later call tries again.
    if (!characterAnimation) {
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            characterAnimation = rendering->characterAnimation;
    }
    if (!enemies) enemies.Reset(FollowingGuard::Instance());
    if (!game) game.Reset(Game::Instance());
    if (!track) track.Reset(CachedInstance<Track>());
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
    return engine::Time::fixedTime() - fixedStartTime;
}
