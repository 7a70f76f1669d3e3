/*
 * Turns a runner's events into animation clips. Initialize instantiates the model, registers the
 * designer's clips with its animation player and subscribes the handlers, which OnDestroy removes
 * again. A handler draws a clip name at random from the current name lists, sets the playback
 * speed where it matters, and cross-fades or queues the clip through clipPlayer(). The lists can
 * be refilled during a run, so names are drawn at the moment of the event. The isRolling flag
 * links the roll routine with the hangtime and landing handlers, which leave a running roll
 * undisturbed.
 */
#include "game/runner/character_rendering.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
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
#include "game/run/spring_jump.h"
#include "game/runner/character.h"
#include "game/runner/character_camera.h"
#include "game/runner/character_model.h"
#include "game/runner/named_clips.h"

ENGINE_FIELDS(RacePlayerRendering::AnimationClipLists, topMenu, run, jump, hangtime, doubleJump,
              doubleHangtime, landing, dodgeLeft, dodgeRight, roll, hitMid, hitUpper, hitLower, hitMoving,
              fallInto, stumble, stumbleMix, stumbleDeath, stumbleLeftSide, stumbleRightSide,
              stumbleLeftCorner, stumbleRightCorner);
// Run-time state such as animations and characterModel is left out of this list, because
// Initialize builds it.
ENGINE_FIELDS(RacePlayerRendering, defaultAnimations, characterModelTemplate, stumbleAnim);
ENGINE_FIELDS(CharacterRendering::JetpackClips, run, dodgeLeft, dodgeRight, turboHeadstart);
ENGINE_FIELDS(CharacterRendering::PogostickClips, run, hangtime, dodgeLeft, dodgeRight);
// The three base fields are repeated ahead of the class's own, so this list alone covers what the
// designer sets on the player.
ENGINE_FIELDS(CharacterRendering, defaultAnimations, characterModelTemplate, stumbleAnim, jetpackAnimations,
              pogostickClips, jetpackParticleOffsetCurve, characterRenderingEffectsTemplate);

namespace {
constexpr float kRollFade = 0.1f;
constexpr float kIntroFade = 0.1f;
constexpr float kDodgeFade = 0.02f;
constexpr float kHangtimeFade = 0.3f;
constexpr float kJumpFade = 0.15f;
constexpr float kLandFade = 0.05f;
constexpr float kLandRunFade = 0.1f;
constexpr const char* kDizzyStarsClip = "xuanyun";
}  // namespace

// Each call draws again, so a caller that sets a speed and then fades must hold on to one result,
// or the two calls could hit different clips. The reference points into the list and is good until
// that list is refilled.
const std::string& RacePlayerRendering::Animations::GetRandomAnimationName(const Names& names) {
    // Static, so that the reference returned for an empty list outlives the call. The play helpers
    // and SetClipSpeed treat the empty name as nothing to do.
    static const std::string kNone;
    if (names.empty()) return kNone;
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

engine::IAnimationPlayer* RacePlayerRendering::clipPlayer() const {
    if (clipPlayerOverride_) return clipPlayerOverride_;
    return characterAnimation.get();
}

// Clips are registered with whichever player is current at that moment, and names already recorded
// are not added again. A player handed in after Initialize therefore does not receive the clips
// registered before it.
void RacePlayerRendering::UseClipPlayer(engine::IAnimationPlayer* player) {
    clipPlayerOverride_ = player;
}

std::vector<std::string> RacePlayerRendering::InitializeClips(const ClipList& clips) {
    std::vector<std::string> names;
    names.reserve(clips.size());
    InitializeClipsInto(names, clips);
    return names;
}

// Fills the front of `names` and then cuts the rest. With names {a, b, c} and clips x, null, y,
// slot 0 becomes x, slot 1 becomes y, count ends at 2 and the final resize drops c.
void RacePlayerRendering::InitializeClipsInto(std::vector<std::string>& names, const ClipList& clips) {
    // Assigned over the names already there, so switching between clip sets reuses their storage.
    std::size_t count = 0;
    engine::IAnimationPlayer* animation = clipPlayer();
    for (const std::shared_ptr<engine::AnimationClip>& clip : clips) {
        if (!clip) continue;  // an unresolved path, reported by the loader
        const std::string& name = clip->name();
        if (count < names.size())
            names[count] = name;
        else
            names.push_back(name);
        ++count;
        // Registration is keyed by name alone: of two different clips that share a name, the first
        // one met is registered and the second just contributes its name to the list.
        if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), name) !=
            addedAnimClipsNames.end())
            continue;
        // The name is recorded even when there is no player, and it will not be registered later.
        // This is why the model, which supplies the player, has to be set up before any clip list
        // is read.
        addedAnimClipsNames.push_back(name);
        if (animation) animation->AddClip(clip, name);
    }
    names.resize(count);
}

std::vector<std::string> RacePlayerRendering::ClipNames(const ClipList& clips, std::string_view listName) {
    std::vector<std::string> names;
    AssignClipNames(names, clips, listName);
    return names;
}

void RacePlayerRendering::AssignClipNames(std::vector<std::string>& names, const ClipList& clips,
                                          std::string_view listName) {
    InitializeClipsInto(names, clips);
    // Tests the resulting names, not the clips, so a list holding nothing but unresolved clips
    // also counts as empty. The warning is given once per list name: doubleJump is assigned by
    // both the fixed and the running set, yet an empty one is reported a single time.
    if (names.empty() && warnedEmptyLists_.find(listName) == warnedEmptyLists_.end()) {
        warnedEmptyLists_.emplace(listName);
        engine::Log::Warning(
            "The runner's clip list '" + std::string(listName) + "' is empty: that action plays no clip",
            this);
    }
}

void RacePlayerRendering::InitializeFixedAnimations() {
    const AnimationClipLists& lists = defaultAnimations;
    // Throws away every name list, the running ones included, and puts the built-in defaults back.
    // TURBO_HEADSTART, GRIND and GET_ON_BOARD are filled neither here nor in OnSwitchToRunning, so
    // they keep those defaults.
    animations = Animations{};
    AssignClipNames(animations.TOP_MENU, lists.topMenu, "topMenu");
    AssignClipNames(animations.HIT_MID, lists.hitMid, "hitMid");
    AssignClipNames(animations.HIT_UPPER, lists.hitUpper, "hitUpper");
    AssignClipNames(animations.HIT_LOWER, lists.hitLower, "hitLower");
    AssignClipNames(animations.HIT_MOVING, lists.hitMoving, "hitMoving");
    AssignClipNames(animations.FALLINTO_WATER, lists.fallInto, "fallInto");
    AssignClipNames(animations.STUMBLE, lists.stumble, "stumble");
    AssignClipNames(animations.STUMBLE_MIX, lists.stumbleMix, "stumbleMix");
    AssignClipNames(animations.STUMBLE_LEFT_SIDE, lists.stumbleLeftSide, "stumbleLeftSide");
    AssignClipNames(animations.STUMBLE_RIGHT_SIDE, lists.stumbleRightSide, "stumbleRightSide");
    AssignClipNames(animations.STUMBLE_LEFT_CORNER, lists.stumbleLeftCorner, "stumbleLeftCorner");
    AssignClipNames(animations.STUMBLE_RIGHT_CORNER, lists.stumbleRightCorner, "stumbleRightCorner");
    AssignClipNames(animations.DOUBLEJUMP, lists.doubleJump, "doubleJump");
    AssignClipNames(animations.DOUBLEHANGTIME, lists.doubleHangtime, "doubleHangtime");
}

// The order matters: the fixed step replaces the whole record, so running it second would wipe the
// run, jump, roll and dodge names that OnSwitchToRunning had just assigned.
void RacePlayerRendering::InitializeAnimations() {
    InitializeFixedAnimations();
    OnSwitchToRunning();
}

void RacePlayerRendering::Initialize() {
    // Comes first because the clips registered in the next step go to the animation player that
    // the model brings along.
    InitializeCharacterModel();
    InitializeAnimations();
    game.Reset(Game::Instance());
    player.Reset(GetComponent<BasePlayer>());
    flypack.Reset(Flypack::Instance());
    characterController.Reset(GetComponent<engine::CharacterController>());

    // The subscribed reference guards against adding the handlers twice if Initialize runs again,
    // which would make each event play its clips twice.
    if (Game* controller = game.get(); controller && !subscribedGame_) {
        controller->OnIntroRun.Add(this, &RacePlayerRendering::OnIntroRun);
        subscribedGame_.Reset(controller);
    }
    // The runner is subscribed independently of the game, so either one may be absent and the
    // other still gets its handlers.
    if (BasePlayer* runner = player.get(); runner && !subscribedPlayer_) {
        runner->OnChangeTrack.Add(this, &RacePlayerRendering::OnChangeTrack);
        runner->OnLanding.Add(this, &RacePlayerRendering::OnLanding);
        runner->OnJump.Add(this, &RacePlayerRendering::OnJump);
        runner->OnRoll.Add(this, &RacePlayerRendering::OnRoll);
        runner->OnHangtime.Add(this, &RacePlayerRendering::OnHangtime);
        runner->OnHaloStart.Add(this, &RacePlayerRendering::OnHaloStart);
        runner->OnHaloEnd.Add(this, &RacePlayerRendering::OnHaloEnd);
        runner->IsGrounded.OnChange.Add(this, &RacePlayerRendering::OnChangeIsGrounded);
        subscribedPlayer_.Reset(runner);
    }
}

// Unsubscribes from the parties remembered at subscription, not from whatever `game` and `player`
// hold by now. Each Add in Initialize needs its Remove here, or the event would keep calling a
// destroyed object.
void RacePlayerRendering::OnDestroy() {
    if (Game* controller = subscribedGame_.get())
        controller->OnIntroRun.Remove(this, &RacePlayerRendering::OnIntroRun);
    if (BasePlayer* runner = subscribedPlayer_.get()) {
        runner->OnChangeTrack.Remove(this, &RacePlayerRendering::OnChangeTrack);
        runner->OnLanding.Remove(this, &RacePlayerRendering::OnLanding);
        runner->OnJump.Remove(this, &RacePlayerRendering::OnJump);
        runner->OnRoll.Remove(this, &RacePlayerRendering::OnRoll);
        runner->OnHangtime.Remove(this, &RacePlayerRendering::OnHangtime);
        runner->OnHaloStart.Remove(this, &RacePlayerRendering::OnHaloStart);
        runner->OnHaloEnd.Remove(this, &RacePlayerRendering::OnHaloEnd);
        runner->IsGrounded.OnChange.Remove(this, &RacePlayerRendering::OnChangeIsGrounded);
    }
}

void RacePlayerRendering::InitializeCharacterModel() {
    // Set up once: a second call keeps the model it has (a model given beforehand counts as one).
    if (!characterModel) {
        const engine::Template* source = characterModelTemplate.get();
        if (!source) {
            engine::Log::Error("The runner's rendering has no model template ('" +
                                   characterModelTemplate.path() + "'); the runner is drawn without a model",
                               this);
            return;
        }
        engine::GameObject* instance = engine::InstantiateTemplate(world(), *source, transform());
        if (!instance) return;
        // The model sits exactly on the runner's own origin; OnIntroRun returns it to the same
        // spot.
        instance->transform()->SetLocalPosition(glm::vec3(0.0f));
        characterModel.Reset(instance->GetComponent<CharacterModel>());
        if (!characterModel) {
            engine::Log::Error("The runner's model template '" + characterModelTemplate.path() +
                                   "' has no CharacterModel on its root",
                               this);
            return;
        }
    }
    // Not null here: either the model was present beforehand or the failures above have already
    // returned.
    CharacterModel* model = characterModel.get();
    // An animation player assigned beforehand is kept, just like a model given beforehand.
    if (!characterAnimation) characterAnimation.Reset(model->GetAnimation());
    engine::Transform* above = model->stumbleTrans.get();
    // The parent test skips the move when the stars already hang under the model's anchor, so
    // repeated calls change nothing.
    if (engine::Animation* stars = stumbleAnim.get(); stars && above && stars->transform()->parent() != above)
        stars->transform()->SetParent(above, false);
}

// Overwrites the running names in place, which also brings them back after another clip set was
// assigned over them. References drawn from these lists earlier may then read a different name, so
// code that outlasts the current call needs a copy.
void RacePlayerRendering::OnSwitchToRunning() {
    const AnimationClipLists& lists = defaultAnimations;
    AssignClipNames(animations.RUN, lists.run, "run");
    AssignClipNames(animations.LAND, lists.landing, "landing");
    AssignClipNames(animations.JUMP, lists.jump, "jump");
    AssignClipNames(animations.HANGTIME, lists.hangtime, "hangtime");
    AssignClipNames(animations.DOUBLEJUMP, lists.doubleJump, "doubleJump");
    AssignClipNames(animations.DOUBLEHANGTIME, lists.doubleHangtime, "doubleHangtime");
    AssignClipNames(animations.ROLL, lists.roll, "roll");
    AssignClipNames(animations.DODGE_LEFT, lists.dodgeLeft, "dodgeLeft");
    AssignClipNames(animations.DODGE_RIGHT, lists.dodgeRight, "dodgeRight");
}

float RacePlayerRendering::RunSpeed() const {
    const Game* controller = game.get();
    // Without a game the run clip plays at its natural speed.
    return controller ? controller->NormalizedGameSpeed() : 1.0f;
}

float RacePlayerRendering::RunSpeedJetpackAware() const {
    if (const Flypack* flight = flypack.get(); flight && flight->isActive) return 1.0f;
    return RunSpeed();
}

// Does nothing for an empty name, a missing player or a clip the player has no state for, so
// callers pass a drawn name straight in.
void RacePlayerRendering::SetClipSpeed(const std::string& name, float speed) {
    if (name.empty()) return;
    if (engine::IAnimationPlayer* animation = clipPlayer())
        if (engine::AnimationState* state = animation->GetState(name)) state->SetSpeed(speed);
}

void RacePlayerRendering::PlayClip(const std::string& name) {
    NamedClips::Play(clipPlayer(), name);
}

void RacePlayerRendering::CrossFadeClip(const std::string& name, float fadeLength) {
    NamedClips::CrossFade(clipPlayer(), name, fadeLength);
}

void RacePlayerRendering::PlayClipQueued(const std::string& name) {
    NamedClips::PlayQueued(clipPlayer(), name);
}

void RacePlayerRendering::CrossFadeClipQueued(const std::string& name, float fadeLength) {
    NamedClips::CrossFadeQueued(clipPlayer(), name, fadeLength);
}

void RacePlayerRendering::OnHaloStart(engine::GameObject* /*obstacle*/) {
    engine::Animation* stars = stumbleAnim.get();
    if (!stars) return;
    if (!stars->gameObject()->activeSelf()) stars->gameObject()->SetActive(true);
    // Starting the clip just when it is not playing lets repeated halo starts continue the current
    // loop without restarting it.
    if (!stars->IsPlaying(kDizzyStarsClip)) stars->Play(kDizzyStarsClip);
}

void RacePlayerRendering::OnHaloEnd() {
    engine::Animation* stars = stumbleAnim.get();
    if (!stars) return;
    // Stopped before it is hidden, so that the IsPlaying test in the next OnHaloStart does not
    // mistake an old clip for a running one.
    stars->Stop();
    stars->gameObject()->SetActive(false);
}

// Plays the dodge on the ground when no spring jump is active, then queues the run behind it. At a
// normalised speed of 1.5 both clips get 1.5, while in an active flight both get 1.
void RacePlayerRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    const engine::CharacterController* body = characterController.get();
    const SpringJump* spring = SpringJump::Instance();
    if (body && body->isGrounded() && !(spring && spring->isActive)) {
        const std::string& dodge = direction == BasePlayer::OnChangeTrackDirection::Right
                                       ? animations.DodgeRight()
                                       : animations.DodgeLeft();
        SetClipSpeed(dodge, RunSpeedJetpackAware());
        CrossFadeClip(dodge, kDodgeFade);
    }
    // A jumping runner gets no queued run clip here; OnLanding fades back to the run once the jump
    // is over.
    if (const BasePlayer* runner = player.get(); runner && runner->IsJumping()) return;
    const std::string& run = animations.Run();
    SetClipSpeed(run, RunSpeedJetpackAware());
    CrossFadeClipQueued(run, kDodgeFade);
}

void RacePlayerRendering::OnHangtime() {
    // A roll begun in the air keeps its clip; fading to hangtime would disable the roll's state
    // and end the roll early.
    if (!isRolling) CrossFadeClip(animations.Hangtime(), kHangtimeFade);
}

void RacePlayerRendering::OnJump() {
    // The random pick is copied into the member, so it stays known after the lists change.
    jumpAnimation = animations.Jump();
    CrossFadeClip(jumpAnimation, kJumpFade);
}

void RacePlayerRendering::OnLanding(engine::Transform* /*characterTransform*/) {
    const std::string& run = animations.Run();
    // Set ahead of the isRolling test, because the roll routine has already queued a run clip that
    // will follow the roll and should match the current game speed.
    SetClipSpeed(run, RunSpeed());
    if (isRolling) return;
    // The landing clip is faded in first and the run queued after it; in the reverse order the
    // fade would come on top of the queue.
    CrossFadeClip(animations.Land(), kLandFade);
    CrossFadeClipQueued(run, kLandRunFade);
}

void RacePlayerRendering::OnRoll() {
    StartCoroutine(OnRollPlayAnimation());
}

engine::Routine RacePlayerRendering::OnRollPlayAnimation() {
    // Raised before any clip is started, so hangtime and landing events arriving from now on leave
    // the roll alone.
    isRolling = true;
    // A copy, unlike `run`, because the name is still used after the routine has been suspended,
    // when the lists may have been refilled.
    const std::string roll = animations.Roll();
    const std::string& run = animations.Run();
    // The end is the start time plus the clip's length: a 0.6 long roll begun at 10.0 ends at
    // 10.6. With no state nothing is added and the loop is not entered.
    float endTime = engine::Time::time();
    SetClipSpeed(run, RunSpeed());
    CrossFadeClip(roll, kRollFade);
    CrossFadeClipQueued(run, kRollFade);
    if (engine::IAnimationPlayer* animation = clipPlayer(); animation && !roll.empty())
        if (const engine::AnimationState* state = animation->GetState(roll)) endTime += state->length();
    // Without a roll clip to play the roll ends at once, so the runner is never left squeezed.
    while (isRolling && engine::Time::time() < endTime) {
        // Player and state are fetched afresh each frame, since either can change or disappear
        // while the routine waits.
        engine::IAnimationPlayer* animation = clipPlayer();
        const engine::AnimationState* state = animation ? animation->GetState(roll) : nullptr;
        // A disabled state means another clip has taken over, so the roll ends before its time is
        // up.
        if (!state || !state->enabled()) break;
        co_await engine::NextFrame();
    }
    // Reached however the loop ends. If EndRollAnim was called from elsewhere to stop the roll,
    // this is a second call for the same roll, and EndRoll is reached again.
    EndRollAnim();
}

void RacePlayerRendering::EndRollAnim() {
    // Cleared before the runner is told, so a handler triggered from EndRoll already sees the roll
    // as finished.
    isRolling = false;
    if (BasePlayer* runner = player.get()) runner->EndRoll();
}

void RacePlayerRendering::OnRun() {}

void RacePlayerRendering::OnIntroRun() {
    if (CharacterModel* model = characterModel.get()) model->transform()->SetLocalPosition(glm::vec3(0.0f));
    engine::IAnimationPlayer* animation = clipPlayer();
    if (!animation) return;
    // Everything is stopped first, so no earlier clip or queue mixes into the run that starts the
    // game.
    animation->Stop();
    CrossFadeClip(animations.Run(), kIntroFade);
}

void RacePlayerRendering::OnChangeIsGrounded(bool grounded) {
    // The shadow is shown on the ground and hidden in the air; a model without one is accepted.
    if (const CharacterModel* model = characterModel.get(); model && model->shadow)
        model->shadow->SetEnabled(grounded);
}
