/*
 * Wires the player's rendering to the run and plays clips and effects as the run's events arrive.
 * InitializeAnimations prepares the clip names, layers and running set. Initialize collects the
 * neighbours, makes the effects object if there is none, and subscribes the handlers last, since
 * subscribing reads those references. From then on control comes in through events: a handler
 * swaps name lists in the shared animations object, and later plays pick from whatever set is
 * there. Both stop handlers return to the running set, so they also serve as cleanup when the run
 * ends.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/common/cached_instance.h"
#include "game/run/flypack.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"
#include "game/runner/character_rendering_effects.h"
#include "game/runner/hhelmet.h"

namespace {
constexpr float kIntroFade = 0.1f;
constexpr float kIntroRunQueueFade = 0.2f;
constexpr float kHangtimeFade = 0.3f;
constexpr int kCaughtLayer = 4;
constexpr int kStumbleLayer = 2;
constexpr const char* kCaughtClip = "caught";
constexpr const char* kUpperBodyStumbles[] = {"stumble", "stumbleCornerLeft", "stumbleCornerRight"};
}  // namespace

CharacterRendering* CharacterRendering::Instance() {
    return CachedInstance<CharacterRendering>();
}

// The order matters at the end: ReserveSwappedNames grows only the strings that are already in the
// lists, so it runs after OnSwitchToRunning.
void CharacterRendering::InitializeAnimations() {
    InitializeFixedAnimations();
    // The flight sets are swapped in later; registered and checked now, with the rest.
    ClipNames(jetpackAnimations.run, "jetpackAnimations.run");
    ClipNames(jetpackAnimations.dodgeLeft, "jetpackAnimations.dodgeLeft");
    ClipNames(jetpackAnimations.dodgeRight, "jetpackAnimations.dodgeRight");
    ClipNames(jetpackAnimations.turboHeadstart, "jetpackAnimations.turboHeadstart");
    ClipNames(pogostickClips.run, "pogostickClips.run");
    ClipNames(pogostickClips.hangtime, "pogostickClips.hangtime");
    ClipNames(pogostickClips.dodgeLeft, "pogostickClips.dodgeLeft");
    ClipNames(pogostickClips.dodgeRight, "pogostickClips.dodgeRight");
    SetUpClipLayers();
    OnSwitchToRunning();
    ReserveSwappedNames();
}

// Takes the longest list and the longest clip name among the flight sets and reserves that much
// room in the four lists that get swapped, so a swap in mid-run can reuse memory. Lists of 1, 3
// and 2 clips whose longest name has 9 characters give room for 3 names per list and 9 characters
// in each name already there. A set added to the swaps later must be added to this list too.
void CharacterRendering::ReserveSwappedNames() {
    std::size_t longest = 0;
    std::size_t most = 0;
    for (const ClipList* clips :
         {&jetpackAnimations.run, &jetpackAnimations.dodgeLeft, &jetpackAnimations.dodgeRight,
          &pogostickClips.run, &pogostickClips.hangtime, &pogostickClips.dodgeLeft,
          &pogostickClips.dodgeRight}) {
        most = std::max(most, clips->size());
        // A null clip still counts toward the list size above; it is passed over only when
        // measuring names.
        for (const std::shared_ptr<engine::AnimationClip>& clip : *clips)
            if (clip) longest = std::max(longest, clip->name().size());
    }
    for (Animations::Names* names :
         {&animations.RUN, &animations.DODGE_LEFT, &animations.DODGE_RIGHT, &animations.HANGTIME}) {
        // Only capacity changes here: no name is added or altered, so the set in use stays as it
        // was.
        names->reserve(most);
        for (std::string& name : *names) name.reserve(longest);
    }
}

// Gives the caught clip and the stumbles their own layers. A clip the player does not have is
// skipped, so a character with fewer clips still gets the rest set up.
void CharacterRendering::SetUpClipLayers() {
    engine::IAnimationPlayer* animation = clipPlayer();
    if (!animation) return;
    if (engine::AnimationState* state = animation->GetState(kCaughtClip)) {
        state->SetLayer(kCaughtLayer);
        // Starts switched off on its layer; OnStageMenuSequence likewise disables the caught state
        // when the menu returns.
        state->SetEnabled(false);
    }
    engine::Transform* spine = characterModel ? characterModel->spineTransform.get() : nullptr;
    for (const char* name : kUpperBodyStumbles) {
        engine::AnimationState* state = animation->GetState(name);
        if (!state) continue;
        // Mixing from the spine down keeps these clips to the upper body. Without a spine
        // transform they go unmasked, but still get their layer and full weight.
        if (spine) state->AddMixingTransform(spine, true);
        state->SetLayer(kStumbleLayer);
        state->SetWeight(1.0f);
    }
}

void CharacterRendering::Initialize() {
    RacePlayerRendering::Initialize();
    character.Reset(Character::Instance());
    // Replaced only when the game has a controller, so a null answer does not wipe a reference
    // already held.
    if (engine::CharacterController* body = Game::Charactercontroller()) characterController.Reset(body);
    springJump.Reset(SpringJump::Instance());
    revive.Reset(Revive::Instance());
    characterCamera.Reset(CharacterCamera::Instance());

    // An effects object already assigned is kept, and so is one made by an earlier call. If the
    // template is missing or cannot be instantiated the reference stays null, which is why the
    // handlers test it before each use.
    if (!characterRenderingEffects) {
        if (const engine::Template* source = characterRenderingEffectsTemplate.get()) {
            if (engine::GameObject* effects = engine::InstantiateTemplate(world(), *source, nullptr))
                characterRenderingEffects.Reset(effects->GetComponent<CharacterRenderingEffects>());
        }
    }
    if (CharacterRenderingEffects* effects =
            neighbours_.Need(characterRenderingEffects.get(), "CharacterRenderingEffects", this))
        effects->Initialize(characterModel.get());

    SubscribeToRun();
}

void CharacterRendering::SubscribeToRun() {
    // The player's rendering lives as long as the scene: these are never removed.
    if (runSubscribed_) return;
    // Set before the neighbours are looked up, so each of them must exist by the first call: one
    // that turns up later is not subscribed by calling this again. Without the flag a second call
    // would add the handlers twice.
    runSubscribed_ = true;
    // Beside the base's ground shadow, which the base's own subscription shows.
    if (BasePlayer* runner = player.get())
        runner->IsGrounded.OnChange.Add(this, &CharacterRendering::ShowBlobShadow);
    // OnJump and OnSwitchToRunning are named below as members of RacePlayerRendering, so they are
    // added with a pointer of that type.
    RacePlayerRendering* base = this;
    if (Game* controller = neighbours_.Need(game.get(), "Game", this)) {
        controller->IsInGame.OnChange.Add(this, &CharacterRendering::IsInGame_OnChange);
        controller->OnStageMenuSequence.Add(this, &CharacterRendering::OnStageMenuSequence);
        controller->OnTurboHeadstartInput.Add(this, &CharacterRendering::HandleOnTurboHeadstart);
    }
    if (Character* runner = neighbours_.Need(character.get(), "Character", this)) {
        runner->OnSpeedUpStart.Add(this, &CharacterRendering::OnSpeedupStart);
        runner->OnSpeedUpEnd.Add(this, &CharacterRendering::OnSpeedupEnd);
        runner->OnSprintStart.Add(this, &CharacterRendering::OnSprintStart);
        runner->OnSprintEnd.Add(this, &CharacterRendering::OnSprintEnd);
        runner->OnStumble.Add(this, &CharacterRendering::OnStumble);
        runner->OnTutorialMoveBackToCheckPoint.Add(this, &CharacterRendering::OnTutorialMoveBackToCheckPoint);
        runner->OnTutorialStartFromCheckPoint.Add(this, &CharacterRendering::OnTutorialStartFromCheckPoint);
        runner->OnHitByTrain.Add(this, &CharacterRendering::OnHitByTrain);
        runner->OnFallIntoWater.Add(this, &CharacterRendering::OnFallIntoWater);
        runner->OnJumpIfHitByTrain.Add(base, &RacePlayerRendering::OnJump);
    }
    if (Flypack* flight = neighbours_.Need(flypack.get(), "Flypack", this)) {
        flight->OnStart.Add(this, &CharacterRendering::OnSwitchToFlypack);
        flight->OnStop.Add(this, &CharacterRendering::FlypackOnStop);
        // Despite its name this handler belongs to the flypack: it saves the exhaust pose that
        // FlypackOnFlyAheadUpdate offsets from and FlypackOnStop takes the scale from.
        flight->OnFlyAheadStart.Add(this, &CharacterRendering::SpringJumpOnFlyAheadStart);
        flight->OnFlyAheadUpdate.Add(this, &CharacterRendering::FlypackOnFlyAheadUpdate);
    }
    if (SpringJump* spring = neighbours_.Need(springJump.get(), "SpringJump", this)) {
        spring->OnStart.Add(this, &CharacterRendering::SpringJumpOnStart);
        spring->OnHangtime.Add(this, &CharacterRendering::SpringJumpOnHangtime);
        spring->OnStop.Add(this, &CharacterRendering::SpringJumpOnStop);
    }
    if (Revive* sequence = neighbours_.Need(revive.get(), "Revive", this)) {
        sequence->OnRevive.Add(this, &CharacterRendering::OnRevive);
        sequence->OnSwitchToRunning.Add(base, &RacePlayerRendering::OnSwitchToRunning);
    }
}

void CharacterRendering::ShowBlobShadow(bool grounded) {
    if (const ::CharacterModel* model = characterModel.get(); model && model->meshBlobShadow)
        model->meshBlobShadow->SetEnabled(grounded);
}

// False when there is no game or no helmet. The flight stops use it to start the helmet on the
// model again, the hit handlers to leave out the hit clips.
bool CharacterRendering::HelmetActive() const {
    Game* controller = game.get();
    const HHelmet* helmet = controller ? controller->Attachment().HHelmet() : nullptr;
    return helmet && helmet->IsActive();
}

// Covers the flypack and the spring jump alike; without a game the runner counts as on foot.
bool CharacterRendering::InFlightMode() const {
    const Game* controller = game.get();
    return controller && (controller->IsInFlypackMode() || controller->IsInSpringJumpMode());
}

void CharacterRendering::OnHaloStart(engine::GameObject* /*obstacle*/) {
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get()) effects->SetStumbleActive(true);
}

void CharacterRendering::OnHaloEnd() {
    if (CharacterRenderingEffects* effects = characterRenderingEffects.get())
        effects->SetStumbleActive(false);
}

// A roll in progress keeps its clip. Both flight stops end with this call, so the mode is asked
// for anew here: still in flight the clip cuts in at once, otherwise it blends over kHangtimeFade.
void CharacterRendering::OnHangtime() {
    if (isRolling) return;
    // The first hangtime picks the clip for the rendering's whole life.
    if (hangtimeAnimation.empty()) hangtimeAnimation = animations.Hangtime();
    if (InFlightMode())
        PlayClip(hangtimeAnimation);
    else
        CrossFadeClip(hangtimeAnimation, kHangtimeFade);
}

// The model returns to its parent's origin even when there is no clip player. Stop comes before
// the fade so nothing older blends into the intro, and the run is queued behind it.
void CharacterRendering::OnIntroRun() {
    if (::CharacterModel* model = characterModel.get()) model->transform()->SetLocalPosition(glm::vec3(0.0f));
    engine::IAnimationPlayer* animation = clipPlayer();
    if (!animation) return;
    animation->Stop();
    animation->CrossFade("introRun", kIntroFade);
    CrossFadeClipQueued(animations.Run(), kIntroRunQueueFade);
}

// Entering a run needs nothing here. Leaving one calls both stops whichever flight was on, so each
// of them has to work when its flight never started.
void CharacterRendering::IsInGame_OnChange(bool inGame) {
    if (inGame) return;
    FlypackOnStop();
    SpringJumpOnStop();
}

// Blends to the run over the time of the move back; OnTutorialStartFromCheckPoint then plays a run
// clip without a blend.
void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    CrossFadeClip(animations.Run(), duration);
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    PlayClip(animations.Run());
}

void CharacterRendering::OnStageMenuSequence() {
    if (!clipPlayer()) return;
    if (caught) caught->SetEnabled(false);
    // The animated object is preferred, then the model; with neither, the rotation is left alone.
    engine::Transform* animated = characterAnimation ? characterAnimation->transform()
                                  : characterModel   ? characterModel->transform()
                                                     : nullptr;
    // glm takes w first, so these numbers are the identity rotation and any turn left from the run
    // is cleared.
    if (animated) animated->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Both ride lists are hidden whichever speed-up was on. The dizzy stars go off even when there is
// no model.
void CharacterRendering::ColseAllMotoEffects() {
    if (const ::CharacterModel* model = characterModel.get()) {
        HideRideEffects(model->BigEffects);
        HideRideEffects(model->SmallEffects);
    }
    OnHaloEnd();
}
