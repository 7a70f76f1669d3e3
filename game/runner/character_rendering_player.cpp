#include "game/runner/character_rendering.h"

#include <glm/vec3.hpp>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"

namespace {
constexpr float kIntroFade = 0.1f;
constexpr float kIntroRunQueueFade = 0.2f;
}  // namespace

CharacterRendering* CharacterRendering::Instance() {
    return CachedInstance<CharacterRendering>();
}

void CharacterRendering::InitializeAnimations() {
    // TODO(runner look): the catch and stumble clip layers come with the catch and stumble clips.
    RacePlayerRendering::InitializeAnimations();
}

void CharacterRendering::Initialize() {
    RacePlayerRendering::Initialize();
    character.Reset(Character::Instance());
    characterCamera.Reset(CharacterCamera::Instance());
    if (BasePlayer* runner = player.get(); runner && !blobShadowSubscribed_) {
        runner->IsGrounded.OnChange.Add(this, &CharacterRendering::ShowBlobShadow);
        blobShadowSubscribed_ = true;
    }
}

void CharacterRendering::ShowBlobShadow(bool grounded) {
    if (const ::CharacterModel* model = characterModel.get(); model && model->meshBlobShadow)
        model->meshBlobShadow->SetEnabled(grounded);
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
    if (::CharacterModel* model = characterModel.get()) model->transform()->SetLocalPosition(glm::vec3(0.0f));
    engine::IAnimationPlayer* animation = clipPlayer();
    if (!animation) return;
    animation->Stop();
    animation->CrossFade("introRun", kIntroFade);
    animation->CrossFadeQueued(animations.Run(), kIntroRunQueueFade);
}

void CharacterRendering::OnSwitchToRunning() {
    RacePlayerRendering::OnSwitchToRunning();
}

void CharacterRendering::IsInGame_OnChange(bool /*inGame*/) {
    // TODO(runner look): when the run leaves the game, back from the jetpack and the spring shoes.
}

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float /*duration*/) {
    // TODO(runner look): a run clip, cross-faded over the move.
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    // TODO(runner look): play a run clip.
}

void CharacterRendering::OnStageMenuSequence() {
    // TODO(runner look): disable the catch clip, reset the player's rotation.
}

void CharacterRendering::ColseAllMotoEffects() {
    // The stand-in model has no ride effects; the dizzy stars go off with the halo's end.
    OnHaloEnd();
}
