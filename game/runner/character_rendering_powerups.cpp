// The player's clip sets and effects of the jetpack, the spring shoes, the head start, the revive and the
// race speed-ups.
#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/my_tween.h"
#include "game/run/game.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/character_rendering_effects.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/moto_customize.h"

namespace {
constexpr float kSetSwapFade = 0.3f;
constexpr float kSpringHangtimeFade = 0.2f;
constexpr float kHeadstartFovDuration = 0.8f;
constexpr float kHeadstartFovScale = 1.2f;
constexpr float kHeadstartTakeOffSeconds = 0.6f;
constexpr float kHeadstartShake = 20.0f;
constexpr const char* kShowUpClip = "show_up";
constexpr const char* kHoldMagnetClip = "hold_magnet";
}  // namespace

// The list runs parallel to the ride indices: with currentMotoIndex 2 and four effects, number 2
// goes on and 0, 1 and 3 go off. An index beyond the list turns them all off.
void CharacterRendering::ShowRideEffect(const std::vector<engine::Ref<engine::GameObject>>& effects) {
    const MotoCustomize* rides = neighbours_.Need(MotoCustomize::instance(), "MotoCustomize", this);
    // Without a ride switcher no index matches: every effect goes off.
    const int current = rides ? rides->currentMotoIndex : -1;
    // Empty slots are skipped but keep their place, so the later effects still match their rides.
    // The cast keeps the comparison signed, as current may be -1.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (engine::GameObject* effect = effects[i].get()) effect->SetActive(static_cast<int>(i) == current);
}

// Hides the whole list, not just the current ride's effect, so a ride changed while its effect was
// showing leaves nothing lit.
void CharacterRendering::HideRideEffects(const std::vector<engine::Ref<engine::GameObject>>& effects) {
    for (const engine::Ref<engine::GameObject>& effect : effects)
        if (engine::GameObject* object = effect.get()) object->SetActive(false);
}

// Speed-ups use the small effects and sprints the big ones, each with its own start and end. The
// show-up clip plays even without a model.
void CharacterRendering::OnSpeedupStart() {
    if (const ::CharacterModel* model = characterModel.get()) ShowRideEffect(model->SmallEffects);
    PlayClip(kShowUpClip);
}

void CharacterRendering::OnSpeedupEnd() {
    if (const ::CharacterModel* model = characterModel.get()) HideRideEffects(model->SmallEffects);
}

void CharacterRendering::OnSprintStart() {
    if (const ::CharacterModel* model = characterModel.get()) ShowRideEffect(model->BigEffects);
}

void CharacterRendering::OnSprintEnd() {
    if (const ::CharacterModel* model = characterModel.get()) HideRideEffects(model->BigEffects);
}

// Null when the effects object or its exhaust is missing; the callers then leave the pose alone.
engine::Transform* CharacterRendering::FlypackParticlesTransform() const {
    const CharacterRenderingEffects* effects = characterRenderingEffects.get();
    engine::GameObject* particles = effects ? effects->FlypackParticles() : nullptr;
    return particles ? particles->transform() : nullptr;
}

void CharacterRendering::HandleOnTurboHeadstart() {
    // The take-off needs the full body: a roll in progress ends first.
    if (isRolling) EndRollAnim();
    if (CharacterCamera* camera = characterCamera.get())
        camera->FOVGip(kHeadstartFovDuration, kHeadstartFovScale);
    // Ends this object's earlier routines, such as a train slide or a previous take-off, so two of
    // them do not write the same pose. It has to come before StartCoroutine, or it would stop the
    // new one as well.
    StopAllCoroutines();
    // Each step feeds the same pose handler as the flight's own fly-ahead event and shakes the
    // camera again.
    StartCoroutine(myTween::To(kHeadstartTakeOffSeconds, [this](float t) {
        FlypackOnFlyAheadUpdate(t);
        if (CharacterCamera* camera = characterCamera.get()) camera->Shake(kHeadstartShake);
    }));
}

// The lists are filled before the cross-fade, because animations.Run() picks from the set just
// assigned. The hangtime list is not swapped here, unlike in SpringJumpOnStart.
void CharacterRendering::OnSwitchToFlypack(bool /*isHeadStart*/) {
    ::CharacterModel* model = characterModel.get();
    if (model) model->HideMoto();
    AssignClipNames(animations.RUN, jetpackAnimations.run, "jetpackAnimations.run");
    AssignClipNames(animations.DODGE_LEFT, jetpackAnimations.dodgeLeft, "jetpackAnimations.dodgeLeft");
    AssignClipNames(animations.DODGE_RIGHT, jetpackAnimations.dodgeRight, "jetpackAnimations.dodgeRight");
    animations.TURBO_HEADSTART =
        ClipNames(jetpackAnimations.turboHeadstart, "jetpackAnimations.turboHeadstart");
    if (model && model->meshFlypack) model->meshFlypack->SetEnabled(true);
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetRightAndLeftParticlesActive(true);
    CrossFadeClip(animations.Run(), kSetSwapFade);
}

void CharacterRendering::FlypackOnStop() {
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetRightAndLeftParticlesActive(false);
    // Undoes the stretch that the fly-ahead put on the exhaust.
    if (engine::Transform* particles = FlypackParticlesTransform()) particles->SetLocalScale(effectInitScale);
    if (::CharacterModel* model = characterModel.get()) {
        if (model->meshFlypack) model->meshFlypack->SetEnabled(false);
        // The ride hidden by OnSwitchToFlypack is dealt with first, then an active helmet is
        // started again on the model.
        model->ChangeMotoOfPlayByPlayerInfo();
        if (HelmetActive()) model->OnHHelmetStart();
    }
    // The running set goes back before OnHangtime, which may need to pick its clip from it.
    OnSwitchToRunning();
    OnHangtime();
}

// Saved at each fly-ahead start, so the updates work from a fixed pose and their offsets do not
// pile up.
void CharacterRendering::SpringJumpOnFlyAheadStart() {
    if (const engine::Transform* particles = FlypackParticlesTransform()) {
        effectInitRot = particles->eulerAngles();
        effectInitScale = particles->localScale();
    }
}

void CharacterRendering::FlypackOnFlyAheadUpdate(float ratio) {
    engine::Transform* particles = FlypackParticlesTransform();
    if (!particles) return;
    // The curve is held to 0..1. A value of 0.5 lowers the x angle by 0.5 and adds 1.0 to the z
    // scale; a value of 1.4 counts as 1 and adds 2.0.
    const float lift = std::clamp(jetpackParticleOffsetCurve.Evaluate(ratio), 0.0f, 1.0f);
    particles->SetEulerAngles(effectInitRot - glm::vec3(lift, 0.0f, 0.0f));
    particles->SetLocalScale(effectInitScale + glm::vec3(0.0f, 0.0f, 2.0f * lift));
}

// Swaps four lists, hangtime included, then fades to a run clip from the new set.
void CharacterRendering::SpringJumpOnStart() {
    AssignClipNames(animations.RUN, pogostickClips.run, "pogostickClips.run");
    AssignClipNames(animations.DODGE_LEFT, pogostickClips.dodgeLeft, "pogostickClips.dodgeLeft");
    AssignClipNames(animations.DODGE_RIGHT, pogostickClips.dodgeRight, "pogostickClips.dodgeRight");
    AssignClipNames(animations.HANGTIME, pogostickClips.hangtime, "pogostickClips.hangtime");
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetSpringJumpParticlesActive(true);
    CrossFadeClip(animations.Run(), kSetSwapFade);
}

// Asks the current set directly rather than using the clip OnHangtime keeps, so the spring's own
// hangtime is played.
void CharacterRendering::SpringJumpOnHangtime() {
    CrossFadeClip(animations.Hangtime(), kSpringHangtimeFade);
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetSpringJumpParticlesActive(false);
}

void CharacterRendering::SpringJumpOnStop() {
    // Repeated from SpringJumpOnHangtime, since a spring jump may stop before it gets that far.
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetSpringJumpParticlesActive(false);
    if (::CharacterModel* model = characterModel.get(); model && HelmetActive()) model->OnHHelmetStart();
    OnSwitchToRunning();
    OnHangtime();
}

void CharacterRendering::OnRevive() {
    // Stopping the routines below would leave a roll unfinished (the runner squeezed, and the next roll
    // refused), so it ends first.
    if (isRolling) EndRollAnim();
    StopAllCoroutines();
    jumpAnimation = animations.Jump();
    // Stopping after PlayClip would end the jump too. The stop also ends a magnet hold, so an
    // active magnet has its clip started again below.
    if (engine::IAnimationPlayer* animation = clipPlayer()) animation->Stop();
    PlayClip(jumpAnimation);
    Game* controller = game.get();
    const CoinMagnet* coinMagnet = controller ? controller->Attachment().CoinMagnet() : nullptr;
    if (!coinMagnet || !coinMagnet->IsActive()) return;
    if (engine::IAnimationPlayer* animation = clipPlayer()) {
        if (engine::AnimationState* magnet = animation->GetState(kHoldMagnetClip)) magnet->SetEnabled(true);
        animation->Play(kHoldMagnetClip);
    }
}
