// The player's clip sets and effects of the jetpack, the spring shoes, the head start, the revive and the
// race speed-ups.
#include "game/runner/character_rendering.h"

void CharacterRendering::OnSpeedupStart() {
    // TODO(runner look): the current ride's small effect, "show_up".
}

void CharacterRendering::OnSpeedupEnd() {
    // TODO(runner look): every small effect off.
}

void CharacterRendering::OnSprintStart() {
    // TODO(runner look): the current ride's big effect.
}

void CharacterRendering::OnSprintEnd() {
    // TODO(runner look): every big effect off.
}

void CharacterRendering::HandleOnTurboHeadstart() {
    // TODO(runner look): end a roll, the field-of-view pulse, the take-off tween.
}

void CharacterRendering::OnSwitchToFlypack(bool /*isHeadStart*/) {
    // TODO(runner look): the jetpack set.
}

void CharacterRendering::FlypackOnStop() {
    // TODO(runner look): back to running after the jetpack.
}

void CharacterRendering::SpringJumpOnFlyAheadStart() {
    // TODO(runner look): remember the exhaust's pose.
}

void CharacterRendering::FlypackOnFlyAheadUpdate(float /*ratio*/) {
    // TODO(runner look): shape the exhaust.
}

void CharacterRendering::SpringJumpOnStart() {
    // TODO(runner look): the spring set.
}

void CharacterRendering::SpringJumpOnHangtime() {
    // TODO(runner look): the spring hangtime clip, spring particles off.
}

void CharacterRendering::SpringJumpOnStop() {
    // TODO(runner look): back to running after the spring shoes.
}

void CharacterRendering::OnRevive() {
    // TODO(runner look): end a roll, stop the routines, the jump clip and the magnet clip.
}
