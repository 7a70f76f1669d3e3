#include "game/runner/character_rendering.h"

#include <glm/vec3.hpp>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/util/random.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"

ENGINE_FIELDS(RacePlayerRendering::AnimationClipLists, topMenu, run, jump, hangtime, doubleJump,
              doubleHangtime, landing, dodgeLeft, dodgeRight, roll, hitMid, hitUpper, hitLower, hitMoving,
              fallInto, stumble, stumbleMix, stumbleDeath, stumbleLeftSide, stumbleRightSide,
              stumbleLeftCorner, stumbleRightCorner);
ENGINE_FIELDS(RacePlayerRendering, defaultAnimations, characterModelTemplate, stumbleAnim);
ENGINE_FIELDS(CharacterRendering::JetpackClips, run, dodgeLeft, dodgeRight, turboHeadstart);
ENGINE_FIELDS(CharacterRendering::PogostickClips, run, hangtime, dodgeLeft, dodgeRight);
ENGINE_FIELDS(CharacterRendering, defaultAnimations, characterModelTemplate, stumbleAnim, jetpackAnimations,
              pogostickClips, jetpackParticleOffsetCurve, characterRenderingEffectsTemplate);

namespace {
constexpr float kRollFade = 0.1f;
constexpr float kIntroFade = 0.1f;
}  // namespace

const std::string& RacePlayerRendering::Animations::GetRandomAnimationName(const Names& names) {
    static const std::string kNone;
    if (names.empty()) return kNone;
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

engine::IAnimationPlayer* RacePlayerRendering::clipPlayer() const {
    if (clipPlayerOverride_) return clipPlayerOverride_;
    return characterAnimation.get();
}

void RacePlayerRendering::UseClipPlayer(engine::IAnimationPlayer* player) {
    clipPlayerOverride_ = player;
}

std::vector<std::string> RacePlayerRendering::InitializeClips(const ClipList& /*clips*/) {
    // TODO(runner look): register each clip once and return the names in order.
    return {};
}

void RacePlayerRendering::InitializeAnimations() {
    // TODO(runner look): a fresh name record filled from defaultAnimations; the stand-in model carries one
    // clip per action, registered by its own animation player.
    OnSwitchToRunning();
}

void RacePlayerRendering::Initialize() {
    InitializeCharacterModel();
    InitializeAnimations();
    game.Reset(Game::Instance());
    player.Reset(GetComponent<BasePlayer>());
    flypack.Reset(Flypack::Instance());
    characterController.Reset(GetComponent<engine::CharacterController>());

    if (Game* controller = game.get(); controller && !subscribedGame_) {
        controller->OnIntroRun.Add(this, &RacePlayerRendering::OnIntroRun);
        subscribedGame_.Reset(controller);
    }
    if (BasePlayer* runner = player.get(); runner && !subscribedPlayer_) {
        runner->OnRoll.Add(this, &RacePlayerRendering::OnRoll);
        runner->IsGrounded.OnChange.Add(this, &RacePlayerRendering::OnChangeIsGrounded);
        subscribedPlayer_.Reset(runner);
    }
}

void RacePlayerRendering::OnDestroy() {
    if (Game* controller = subscribedGame_.get())
        controller->OnIntroRun.Remove(this, &RacePlayerRendering::OnIntroRun);
    if (BasePlayer* runner = subscribedPlayer_.get()) {
        runner->OnRoll.Remove(this, &RacePlayerRendering::OnRoll);
        runner->IsGrounded.OnChange.Remove(this, &RacePlayerRendering::OnChangeIsGrounded);
    }
}

void RacePlayerRendering::InitializeCharacterModel() {
    // Set up once: a second call keeps the model it has.
    if (characterModel) return;
    const engine::Template* source = characterModelTemplate.get();
    if (!source) {
        engine::Log::Error("The runner's rendering has no model template ('" + characterModelTemplate.path() +
                               "'); the runner is drawn without a model",
                           this);
        return;
    }
    engine::GameObject* model = engine::InstantiateTemplate(world(), *source, transform());
    if (!model) return;
    model->transform()->SetLocalPosition(glm::vec3(0.0f));
    characterModel.Reset(model->GetComponent<CharacterModel>());
    if (!characterModel) {
        engine::Log::Error("The runner's model template '" + characterModelTemplate.path() +
                               "' has no CharacterModel on its root",
                           this);
        return;
    }
    characterAnimation.Reset(characterModel->GetAnimation());
}

void RacePlayerRendering::OnSwitchToRunning() {
    // TODO(runner look): the running names from defaultAnimations.
}

void RacePlayerRendering::OnHaloStart(engine::GameObject* /*obstacle*/) {}

void RacePlayerRendering::OnHaloEnd() {}

void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection /*direction*/) {
    // TODO(runner look): the dodge clip while grounded, then the run clip queued.
}

void RacePlayerRendering::OnHangtime() {
    // TODO(runner look): the hangtime clip unless rolling.
}

void RacePlayerRendering::OnJump() {
    // TODO(runner look): a jump clip, cross-fade 0.15.
}

void RacePlayerRendering::OnLanding(engine::Transform* /*characterTransform*/) {
    // TODO(runner look): the landing clip unless rolling, then the run clip queued.
}

void RacePlayerRendering::OnRoll() {
    StartCoroutine(OnRollPlayAnimation());
}

engine::Routine RacePlayerRendering::OnRollPlayAnimation() {
    isRolling = true;
    const std::string roll = animations.Roll();
    float endTime = engine::Time::time();
    if (engine::IAnimationPlayer* animation = clipPlayer()) {
        if (engine::AnimationState* run = animation->GetState(animations.Run())) {
            if (const Game* controller = game.get()) run->SetSpeed(controller->NormalizedGameSpeed());
            animation->CrossFade(roll, kRollFade);
            animation->CrossFadeQueued(run->name(), kRollFade);
        } else {
            animation->CrossFade(roll, kRollFade);
        }
        if (const engine::AnimationState* state = animation->GetState(roll)) endTime += state->length();
    }
    // Without a roll clip to play the roll ends at once, so the runner is never left squeezed.
    while (isRolling && engine::Time::time() < endTime) {
        engine::IAnimationPlayer* animation = clipPlayer();
        const engine::AnimationState* state = animation ? animation->GetState(roll) : nullptr;
        if (!state || !state->enabled()) break;
        co_await engine::NextFrame();
    }
    EndRollAnim();
}

void RacePlayerRendering::EndRollAnim() {
    isRolling = false;
    if (BasePlayer* runner = player.get()) runner->EndRoll();
}

void RacePlayerRendering::OnRun() {}

void RacePlayerRendering::OnIntroRun() {
    if (CharacterModel* model = characterModel.get()) model->transform()->SetLocalPosition(glm::vec3(0.0f));
    engine::IAnimationPlayer* animation = clipPlayer();
    if (!animation) return;
    animation->Stop();
    animation->CrossFade(animations.Run(), kIntroFade);
}

void RacePlayerRendering::OnChangeIsGrounded(bool grounded) {
    if (const CharacterModel* model = characterModel.get(); model && model->shadow)
        model->shadow->SetEnabled(grounded);
}
