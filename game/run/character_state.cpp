/*
 * Neutral defaults for a runner state: the routine lasts one frame, hits and input are ignored,
 * and active modifiers keep running.
 */
#include "game/run/character_state.h"

engine::Routine CharacterState::Begin() {
    co_await engine::NextFrame();
}

void CharacterState::HandleCriticalHit(bool /*isShake*/) {}

void CharacterState::HandleCriticalHit(BasePlayer::CriticalHitType /*type*/) {}

void CharacterState::HandleDoubleTap() {}

void CharacterState::HandleSwipe(SwipeDir /*swipeDir*/) {}

bool CharacterState::PauseActiveModifiers() const {
    return false;
}
