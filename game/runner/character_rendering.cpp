#include "game/runner/character_rendering.h"

#include "engine/anim/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/common/cached_instance.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"

ENGINE_FIELDS(RacePlayerRendering, characterModelTemplate);
ENGINE_FIELDS(CharacterRendering, characterModelTemplate);

void RacePlayerRendering::InitializeAnimations() {
    // TODO(run): the clip name sets from the designer's lists, then OnSwitchToRunning.
}

void RacePlayerRendering::Initialize() {
    // TODO(run): InitializeCharacterModel, InitializeAnimations, cache game, player, flypack; subscribe the
    // runner's events.
}

void RacePlayerRendering::OnDestroy() {
    // TODO(run): remove the subscriptions Initialize made.
}

void RacePlayerRendering::InitializeCharacterModel() {
    // TODO(run): instantiate characterModelTemplate at the local origin; take its CharacterModel and
    // animation player.
}

void RacePlayerRendering::OnSwitchToRunning() {
    // TODO(run): the running clip set.
}

void RacePlayerRendering::OnHaloStart(engine::GameObject* /*obstacle*/) {}

void RacePlayerRendering::OnHaloEnd() {}

void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection /*direction*/) {
    // TODO(run): the dodge clip while grounded, then the run clip queued.
}

void RacePlayerRendering::OnHangtime() {
    // TODO(run): the hangtime clip unless rolling.
}

void RacePlayerRendering::OnJump() {
    // TODO(run): a jump clip, cross-fade 0.15.
}

void RacePlayerRendering::OnLanding(engine::Transform* /*characterTransform*/) {
    // TODO(run): the landing clip unless rolling, then the run clip queued.
}

void RacePlayerRendering::OnRoll() {
    // TODO(run): start OnRollPlayAnimation on this component.
}

engine::Routine RacePlayerRendering::OnRollPlayAnimation() {
    // TODO(run): roll clip, run clip queued; end at the clip's length, a disabled state or isRolling cleared:
    // EndRollAnim.
    co_return;
}

void RacePlayerRendering::EndRollAnim() {
    isRolling = false;
    if (BasePlayer* runner = player.get()) runner->EndRoll();
}

void RacePlayerRendering::OnRun() {}

void RacePlayerRendering::OnIntroRun() {
    // TODO(run): model back to the local origin, stop every clip, a run clip.
}

void RacePlayerRendering::OnChangeIsGrounded(bool /*grounded*/) {
    // TODO(run): the model's shadow shows exactly while grounded.
}

CharacterRendering* CharacterRendering::Instance() {
    return CachedInstance<CharacterRendering>();
}

void CharacterRendering::InitializeAnimations() {
    // TODO(run): the base sets plus the catch and stumble clip layers.
    RacePlayerRendering::InitializeAnimations();
}

void CharacterRendering::Initialize() {
    RacePlayerRendering::Initialize();
    // TODO(run): cache character and camera; the player's own subscriptions.
}

void CharacterRendering::OnHaloStart(engine::GameObject* obstacle) {
    RacePlayerRendering::OnHaloStart(obstacle);
}

void CharacterRendering::OnHaloEnd() {
    RacePlayerRendering::OnHaloEnd();
}

void CharacterRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    RacePlayerRendering::OnChangeTrack(direction);
}

void CharacterRendering::OnHangtime() {
    RacePlayerRendering::OnHangtime();
}

void CharacterRendering::OnJump() {
    RacePlayerRendering::OnJump();
}

void CharacterRendering::OnLanding(engine::Transform* characterTransform) {
    RacePlayerRendering::OnLanding(characterTransform);
}

void CharacterRendering::OnRun() {}

void CharacterRendering::OnIntroRun() {
    RacePlayerRendering::OnIntroRun();
}

void CharacterRendering::ColseAllMotoEffects() {
    // TODO(run): ride effects off, then OnHaloEnd for the dizzy stars.
    OnHaloEnd();
}
