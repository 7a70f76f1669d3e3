/*
 * Moves the guard that chases the runner and plays its clips and proximity loop. LateUpdate places
 * it each frame from a smoothed x, a height with its own gravity, and distanceToCharacter behind
 * the runner. CatchUp and ResetCatchUp change that distance through coroutines, and
 * closeToCharacter records which way it was last sent. Jumps, rolls and track changes arrive as
 * runner events, the first two delayed until the guard reaches the same spot. A catch or a fall
 * into water moves the enemy models themselves, apart from this object, until PlayIntro or
 * ResetModelRootPosition puts them back.
 */
#include "game/runner/following_guard.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/util/mathf.h"
#include "engine/util/random.h"
#include "game/common/cached_instance.h"
#include "game/common/my_tween.h"
#include "game/progression/mission_reports.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/runner/character.h"
#include "game/runner/character_rendering.h"
#include "game/runner/named_clips.h"

ENGINE_FIELDS(FollowingGuard::DefaultAnimations, introGuard, runGuard, jumpGuard, dodgeLeftGuard,
              dodgeRigthGuard, rollGuard, catchupGuard, introDog, runDog, jumpDog, dodgeLeftDog,
              dodgeRightDog, rollDog);
ENGINE_FIELDS(FollowingGuard::CatchAnimationSet, guard, catchAvatarAnimationPlayOffset, avatar, dog,
              waitTimeBeforeScreen);
ENGINE_FIELDS(FollowingGuard, distanceToCharacterMin, distanceToCharacterMax, catchUpDuration,
              resetCatchUpDuration, lastGroundedSmoothTime, xSmoothTime, gravity, guardProximityLoopVolume,
              debugCatchAnimationToPlay, enemies, guardAnimation, defaultAnimations, caughtLeft,
              guardProximityLoop);

FollowingGuard* FollowingGuard::Instance() {
    return CachedInstance<FollowingGuard>();
}

namespace {}  // namespace

// Fills in what is still missing, so both OnEnable and Initialize can call it, whichever comes
// first. The runner's own controller is preferred to the one the game offers.
void FollowingGuard::FindNeighbours() {
    if (!game) game.Reset(Game::Instance());
    if (!character) character.Reset(Character::Instance());
    if (Character* runner = character.get()) {
        if (!characterTransform) characterTransform.Reset(runner->transform());
        if (!characterController) {
            engine::CharacterController* body = runner->GetComponent<engine::CharacterController>();
            characterController.Reset(body ? body : Game::Charactercontroller());
        }
    }
    if (!characterRendering) characterRendering.Reset(CharacterRendering::Instance());
}

void FollowingGuard::Initialize() {
    FindNeighbours();
    neighbours_.Need(game.get(), "Game", this);
    neighbours_.Need(character.get(), "Character", this);

    // Renderers collects only into an empty list, so clearing it first forces a fresh search.
    enemyRenderers.clear();
    Renderers();
    enemiesStartPos.clear();
    // A missing enemy still gets an entry, which keeps the positions matched to enemies by index.
    for (const engine::Ref<engine::Transform>& enemy : enemies)
        enemiesStartPos.push_back(enemy ? enemy->localPosition() : glm::vec3(0.0f));

    x = SmoothDampFloat(0.0f, xSmoothTime);
    SetLoopVolume(guardProximityLoopVolume);
    // The flag keeps a second Initialize from subscribing twice.
    if (Game* controller = game.get(); controller && !subscribedToPause_) {
        controller->OnPauseChange.Add(this, &FollowingGuard::HandleOnPauseChange);
        subscribedToPause_ = true;
    }

    if (engine::IAnimationPlayer* player = Player()) {
        // The first clip added under a name stays, so a catch clip wins over a default clip with
        // the same name.
        for (const CatchAnimationSet& set : caughtLeft)
            if (set.guard && !player->GetClip(set.guard->name()))
                player->AddClip(set.guard, set.guard->name());
        // The order decides which clip keeps a name two arrays share.
        const DefaultAnimations& clips = defaultAnimations;
        for (const ClipList* list :
             {&clips.jumpGuard, &clips.runGuard, &clips.introGuard, &clips.dodgeRigthGuard,
              &clips.dodgeLeftGuard, &clips.rollGuard, &clips.catchupGuard}) {
            for (const std::shared_ptr<engine::AnimationClip>& clip : *list)
                if (clip && !player->GetClip(clip->name())) player->AddClip(clip, clip->name());
        }
        // Without a player (logged above) no list is played, so only a chaser with one is told.
        WarnEmptyClipLists();
    }
    // Enabled before the run controller woke: the runner is known only now.
    if (isActiveAndEnabled() && !subscribedRunner_) SubscribeToRunner();
}

// Warns once per object, however often Initialize runs.
void FollowingGuard::WarnEmptyClipLists() {
    if (warnedEmptyLists_) return;
    warnedEmptyLists_ = true;
    const DefaultAnimations& clips = defaultAnimations;
    // rollGuard is not listed because a roll plays no clip here: OnRoll just presses the guard
    // down.
    const std::pair<const char*, const ClipList*> played[] = {{"introGuard", &clips.introGuard},
                                                              {"runGuard", &clips.runGuard},
                                                              {"jumpGuard", &clips.jumpGuard},
                                                              {"dodgeLeftGuard", &clips.dodgeLeftGuard},
                                                              {"dodgeRigthGuard", &clips.dodgeRigthGuard},
                                                              {"catchupGuard", &clips.catchupGuard}};
    for (const auto& [name, list] : played)
        if (list->empty())
            engine::Log::Warning(std::string("FollowingGuard: the clip list ") + name +
                                     " is empty; the chaser plays no clip there",
                                 this);
    if (caughtLeft.empty())
        engine::Log::Warning("FollowingGuard: no catch animation sets; the catch plays no clip", this);
}

// Searches on first use, inactive children included, and leaves out a renderer on this object
// itself. Renderers added later are not seen until Initialize clears the list.
const std::vector<engine::Ref<engine::Renderer>>& FollowingGuard::Renderers() {
    if (enemyRenderers.empty()) {
        for (engine::Renderer* look : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            if (look->gameObject() != gameObject()) enemyRenderers.emplace_back(look);
    }
    return enemyRenderers;
}

// Clears caught whether it shows or hides, so track changes move the guard again after a catch.
void FollowingGuard::ShowEnemies(bool visible) {
    isShowing = visible;
    caught = false;
    for (const engine::Ref<engine::Renderer>& look : Renderers())
        if (engine::Renderer* shown = look.get()) shown->SetEnabled(visible);
}

void FollowingGuard::PlayIntro() {
    // Just behind the runner's start; it stays there until the intro's camera move has ended.
    transform()->SetPosition(kIntroPosition);
    for (const engine::Ref<engine::Transform>& enemy : enemies) {
        if (!enemy) continue;
        // Brings the models back onto this object, as a catch or a fall into water may have left
        // them elsewhere.
        enemy->SetLocalPosition(glm::vec3(0.0f));
        enemy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::IAnimationPlayer* player = Player();
    if (!player) return;
    // One draw serves both the state and the playback; drawing twice could rewind one clip and
    // play another.
    const std::string& intro = RandomClip(defaultAnimations.introGuard);
    if (engine::AnimationState* state = intro.empty() ? nullptr : player->GetState(intro)) {
        state->SetTime(0.0f);
        state->SetSpeed(1.0f);
    }
    NamedClips::Play(player, intro);
    NamedClips::CrossFadeQueued(player, RandomClip(defaultAnimations.runGuard), 0.2f);
}

void FollowingGuard::CatchUp() {
    CatchUp(catchUpDuration);
}

// Does nothing when the guard is already close or closing in.
void FollowingGuard::CatchUp(float duration) {
    if (closeToCharacter) return;
    const float from = distanceToCharacter;
    ShowEnemies(true);
    // Ends a retreat still in progress, whose last step would hide the guard again. It has to come
    // before the new tweens start, or it would stop those too; delayed jumps and rolls are dropped
    // with it.
    StopAllCoroutines();
    if (engine::IAnimationPlayer* player = Player()) {
        NamedClips::Play(player, RandomClip(defaultAnimations.catchupGuard));
        player->PlayQueued("Guard_Run");
    }
    if (engine::AudioSource* loop = ProximityLoop()) {
        // A fresh start somewhere in the loop, so closing in twice does not sound the same.
        const int heard = loop->timeSamples();
        loop->Play();
        loop->SetTimeSamples(engine::Random::Range(0, heard));
        loop->pitch = engine::Random::Range(0.9f, 1.05f);
    }
    // The starting distance was copied beforehand, because the callback overwrites
    // distanceToCharacter while it runs.
    StartCoroutine(myTween::To(duration, [this, from](float t) {
        distanceToCharacter = engine::Mathf::SmoothStep(from, distanceToCharacterMin, t);
    }));
    StartCoroutine(myTween::To(duration, [this](float t) {
        SetLoopVolume(engine::Mathf::SmoothStep(0.0f, guardProximityLoopVolume, t));
    }));
    // Set at once, not when the tween ends, so a second call during the approach does not restart
    // it.
    closeToCharacter = true;
}

void FollowingGuard::ResetCatchUp() {
    ResetCatchUp(resetCatchUpDuration);
}

void FollowingGuard::ResetCatchUp(float duration) {
    StartCoroutine(ResetCatchUpCoroutine(duration));
}

// Jumps to the near or far distance without a tween. After Restart(true) a CatchUp has no effect
// until the guard has been sent back; visibility and the loop's volume are not changed.
void FollowingGuard::Restart(bool close) {
    StopAllCoroutines();
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

void FollowingGuard::MuteProximityLoop() {
    if (engine::AudioSource* loop = ProximityLoop()) loop->Stop();
}

engine::Routine FollowingGuard::ResetCatchUpCoroutine(float duration) {
    if (!closeToCharacter) co_return;
    const float from = distanceToCharacter;
    // Cleared before the tweens, so a CatchUp during the retreat is accepted and can stop this
    // coroutine before it hides the guard.
    closeToCharacter = false;
    StartCoroutine(myTween::To(duration, [this, from](float t) {
        distanceToCharacter = engine::Mathf::SmoothStep(from, distanceToCharacterMax, t);
    }));
    co_await StartCoroutine(myTween::To(2.0f * duration, [this](float t) {
        SetLoopVolume(engine::Mathf::SmoothStep(guardProximityLoopVolume, 0.0f, t));
    }));
    MuteProximityLoop();
    const Game* controller = game.get();
    // After the runner's death the guard stays in view.
    if (!controller || !controller->isDead) ShowEnemies(false);
}

// Restores the positions recorded by Initialize; an enemy without a record goes to the local
// origin. Rotations are not recorded and return to identity.
void FollowingGuard::ResetModelRootPosition() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        engine::Transform* enemy = enemies[i].get();
        if (!enemy) continue;
        enemy->SetLocalPosition(i < enemiesStartPos.size() ? enemiesStartPos[i] : glm::vec3(0.0f));
        enemy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// A spring jump cancels the catch before anything changes, so listeners are not told either.
void FollowingGuard::CatchPlayer(float /*pos*/) {
    if (const Game* controller = game.get(); controller && controller->IsInSpringJumpMode()) return;
    MuteProximityLoop();
    // Stops a retreat that would hide the guard in the middle of the catch, as well as jumps and
    // rolls still waiting.
    StopAllCoroutines();
    caught = true;
    const CatchAnimationSet* set = nullptr;
    // An index inside the list forces that set; a negative or too large one leaves the choice to
    // chance.
    if (debugCatchAnimationToPlay >= 0 &&
        static_cast<std::size_t>(debugCatchAnimationToPlay) < caughtLeft.size())
        set = &caughtLeft[static_cast<std::size_t>(debugCatchAnimationToPlay)];
    else if (!caughtLeft.empty())
        set = &caughtLeft[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(caughtLeft.size())))];
    if (set && set->guard)
        if (engine::IAnimationPlayer* player = Player()) player->CrossFade(set->guard->name(), 0.2f);
    // Raised even when there is no set or clip, and before the models start to move.
    OnCatchPlayer.Invoke();
    // An offset of 10 gives a duration of 0.4; without a set the duration is 0.
    StartCoroutine(CatchApproach(set ? set->catchAvatarAnimationPlayOffset / 25.0f : 0.0f));
}

engine::Routine FollowingGuard::CatchApproach(float duration) {
    co_await MoveModelsTo(duration, &FollowingGuard::RunnerPosition);
}

void FollowingGuard::FallIntoWater() {
    MuteProximityLoop();
    StartCoroutine(FallIntoWaterSequence());
}

// Counts the hit first, moves the models, and starts the water clip once they have arrived.
engine::Routine FollowingGuard::FallIntoWaterSequence() {
    GameStats& stats = GameStats::Instance();
    stats.SetGuardHitScreen(stats.guardHitScreen() + 1);
    co_await MoveModelsTo(0.2f, &FollowingGuard::WaterPosition);
    if (engine::IAnimationPlayer* player = Player()) player->Play("intoWater");
}

// Moves the models in world space from where they stand now to a target. The start points live in
// one shared member, which suits one approach at a time. Awaiting the tween keeps this coroutine's
// frame alive, and with it the target the callback refers to.
engine::Routine FollowingGuard::MoveModelsTo(float duration, glm::vec3 (FollowingGuard::*target)() const) {
    approachStart_.clear();
    for (const engine::Ref<engine::Transform>& enemy : enemies)
        approachStart_.push_back(enemy ? enemy->position() : glm::vec3(0.0f));
    // `this` and a reference to the target are as much as the tween's callback holds without the heap.
    co_await StartCoroutine(myTween::To(duration, [this, &target](float t) {
        // Asked for again at each step, so the models follow a runner who is still moving.
        const glm::vec3 to = (this->*target)();
        // Both sizes are checked, so a change to enemies during the tween cannot read past the
        // recorded starts.
        for (std::size_t i = 0; i < enemies.size() && i < approachStart_.size(); ++i)
            if (engine::Transform* enemy = enemies[i].get())
                enemy->SetPosition(glm::mix(approachStart_[i], to, t));
    }));
}

glm::vec3 FollowingGuard::RunnerPosition() const {
    const engine::Transform* runner = characterTransform.get();
    return runner ? runner->position() : glm::vec3(0.0f);
}

// Three units behind the runner: with the runner at z 100 the models go to z 97.
glm::vec3 FollowingGuard::WaterPosition() const {
    return RunnerPosition() - glm::vec3(0.0f, 0.0f, 3.0f);
}

void FollowingGuard::Jump(float delay) {
    // The mission counts a jump when the guard is at its nearest distance. This is tested when the
    // runner jumps, not after the delay.
    if (distanceToCharacter <= distanceToCharacterMin)
        MissionReports::PlayerDidThis(TaskTarget::GuardJump, 1, -1);
    StartCoroutine(JumpAfter(delay));
}

engine::Routine FollowingGuard::JumpAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::IAnimationPlayer* player = Player()) {
        NamedClips::Play(player, RandomClip(defaultAnimations.jumpGuard));
        NamedClips::CrossFadeQueued(player, RandomClip(defaultAnimations.runGuard), 0.2f);
    }
    // Assigned, not added, so speed left over from an earlier fall does not weaken the jump. At
    // equal gravity 0.7 of the runner's take-off speed gives 0.49 of the height.
    if (const Character* runner = character.get())
        verticalSpeed = 0.7f * runner->CalculateJumpVerticalSpeed();
}

void FollowingGuard::OnJump() {
    const Game* controller = game.get();
    if (!controller) return;
    // The time the guard needs to reach the place where the runner jumped: 12 units behind at
    // speed 30 makes 0.4 seconds.
    Jump(distanceToCharacter / controller->CurrentSpeed());
}

void FollowingGuard::OnRoll() {
    OnRollNoAnimation();
}

// Uses the same delay as a jump, so the guard drops where the runner rolled.
void FollowingGuard::OnRollNoAnimation() {
    const Game* controller = game.get();
    if (!controller) return;
    StartCoroutine(PressDownAfter(distanceToCharacter / controller->CurrentSpeed()));
}

engine::Routine FollowingGuard::PressDownAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Drives a guard in the air down at the runner's jump speed. On the ground it changes nothing
    // visible, because LateUpdate does not let the height fall below the ground.
    if (const Character* runner = character.get()) verticalSpeed = -runner->CalculateJumpVerticalSpeed();
}

void FollowingGuard::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    if (caught) return;
    engine::IAnimationPlayer* player = Player();
    if (!player) return;
    const engine::CharacterController* body = characterController.get();
    // The controller is the runner's, so the dodge depends on whether the runner stands on the
    // ground, not the guard.
    if (body && body->isGrounded()) {
        const std::string& dodge = RandomClip(direction == BasePlayer::OnChangeTrackDirection::Right
                                                  ? defaultAnimations.dodgeRigthGuard
                                                  : defaultAnimations.dodgeLeftGuard);
        if (!dodge.empty()) {
            // Dodges play faster as the game speeds up, to keep pace with the track change.
            if (engine::AnimationState* state = player->GetState(dodge))
                if (const Game* controller = game.get()) state->SetSpeed(controller->NormalizedGameSpeed());
            player->CrossFade(dodge, 0.1f);
        }
    }
    const Character* runner = character.get();
    // Skipped while the runner jumps, since JumpAfter queues the run clip behind its own jump
    // clip.
    if (!runner || !runner->IsJumping())
        NamedClips::CrossFadeQueued(player, RandomClip(defaultAnimations.runGuard), 0.1f);
}

// isPaused means that this pause interrupted the loop, not that the game is paused.
void FollowingGuard::HandleOnPauseChange(bool pause) {
    engine::AudioSource* loop = ProximityLoop();
    if (!loop) return;
    if (pause) {
        // Only a loop this pause interrupted comes back: one stopped before (the run ended) stays silent.
        isPaused = loop->isPlaying();
        if (isPaused) loop->Pause();
    } else if (isPaused) {
        loop->UnPause();
        isPaused = false;
    }
}

// The dog's name is always empty; the guard's is drawn by RandomClip.
std::pair<std::string, std::string> FollowingGuard::ReturnRandomAnimations(
    const ClipList& guardAnimations, const ClipList& /*dogAnimations*/) const {
    return {RandomClip(guardAnimations), std::string()};
}

// Returns a reference to the clip's own name, or to a static empty string that outlives the call.
// A null entry takes part in the draw and also gives the empty name, so callers have to expect it
// even from a filled list.
const std::string& FollowingGuard::RandomClip(const ClipList& clips) const {
    static const std::string none;
    if (clips.empty()) return none;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
    const std::shared_ptr<engine::AnimationClip>& clip = clips[pick];
    return clip ? clip->name() : none;
}

engine::IAnimationPlayer* FollowingGuard::clipPlayer() const {
    if (clipPlayerOverride_) return clipPlayerOverride_;
    return guardAnimation.get();
}

// Keeps a plain pointer without owning it, so the player must outlive its use here. Null goes back
// to guardAnimation.
void FollowingGuard::UseClipPlayer(engine::IAnimationPlayer* player) {
    clipPlayerOverride_ = player;
}

engine::IAnimationPlayer* FollowingGuard::Player() {
    return neighbours_.Need(clipPlayer(), "guard Animation", this);
}

engine::AudioSource* FollowingGuard::ProximityLoop() {
    return neighbours_.Need(guardProximityLoop.get(), "guard proximity loop", this);
}

void FollowingGuard::SetLoopVolume(float volume) {
    if (engine::AudioSource* loop = ProximityLoop()) loop->volume = volume;
}

// Unsubscribes first, so calling it from both OnEnable and Initialize never leaves two handlers
// for one event.
void FollowingGuard::SubscribeToRunner() {
    UnsubscribeFromRunner();
    Character* runner = character.get();
    if (!runner) return;
    runner->OnJump.Add(this, &FollowingGuard::OnJump);
    runner->OnRollGuard.Add(this, &FollowingGuard::OnRoll);
    runner->OnRoll.Add(this, &FollowingGuard::OnRollNoAnimation);
    runner->OnChangeTrack.Add(this, &FollowingGuard::OnChangeTrack);
    subscribedRunner_.Reset(runner);
}

// Works on the runner that was subscribed to, even if character refers to another by now. An event
// added in SubscribeToRunner needs its removal here.
void FollowingGuard::UnsubscribeFromRunner() {
    Character* runner = subscribedRunner_.get();
    if (!runner) return;
    runner->OnJump.Remove(this, &FollowingGuard::OnJump);
    runner->OnRollGuard.Remove(this, &FollowingGuard::OnRoll);
    runner->OnRoll.Remove(this, &FollowingGuard::OnRollNoAnimation);
    runner->OnChangeTrack.Remove(this, &FollowingGuard::OnChangeTrack);
    subscribedRunner_.Reset();
}

// Takes over the runner's height and x directly, so the guard does not glide in from where it
// stood when it was last disabled. It starts at the near distance and counts as close, so CatchUp
// does nothing until it has been sent back.
void FollowingGuard::OnEnable() {
    FindNeighbours();
    if (const Character* runner = character.get()) {
        lastGroundedSmooth = y = runner->lastGroundedY;
        x.SetValue(RunnerPosition().x);
    }
    lastGroundedVelocity = 0.0f;
    distanceToCharacter = distanceToCharacterMin;
    closeToCharacter = true;
    verticalSpeed = 0.0f;
    SubscribeToRunner();
}

void FollowingGuard::OnDisable() {
    UnsubscribeFromRunner();
}

void FollowingGuard::LateUpdate() {
    const Character* runner = neighbours_.Need(character.get(), "Character", this);
    if (!runner) return;
    const float dt = engine::Time::deltaTime();
    // The runner's own x and z count from the track's left lane marker; the chaser follows where it stands.
    const glm::vec3 runnerAt = RunnerPosition();
    x.SetTarget(runnerAt.x);
    x.Update();

    if (runner->isStairing()) {
        // On stairs the height starts from where the guard stands, and the ground is read at the
        // guard's own z: with the runner at 120 and a distance of 10, that is the step at 110.
        y = transform()->position().y;
        const Running* state = game ? game->GetRunning() : nullptr;
        if (!state) state = Running::Instance();
        lastGroundedSmooth = state ? state->GetStairYAtZ(runner->z - distanceToCharacter) : 0.0f;
    } else {
        // Follows the runner's last ground height with a lag; lastGroundedVelocity carries the
        // smoothing from frame to frame.
        lastGroundedSmooth =
            engine::Mathf::SmoothDamp(lastGroundedSmooth, runner->lastGroundedY, lastGroundedVelocity,
                                      lastGroundedSmoothTime, engine::Mathf::Infinity, dt);
        // The result feeds the next frame, so a NaN would stay for good and spread to the guard's
        // position.
        if (std::isnan(lastGroundedSmooth)) lastGroundedSmooth = 0.0f;
    }
    // Gravity acts only above the ground. With gravity 200, a step of 0.02, speed -10 and y 0.05
    // over ground 0, the speed becomes -14 and y becomes -0.23, which the clamp below lifts to 0.
    // The clamp also raises the guard when the ground rises under it.
    if (lastGroundedSmooth < y) verticalSpeed -= gravity * dt;
    y += verticalSpeed * dt;
    y = std::max(y, lastGroundedSmooth);
    transform()->SetPosition({x.Value(), y, runnerAt.z - distanceToCharacter});
}
