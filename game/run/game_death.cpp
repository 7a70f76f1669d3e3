// The run controller's death entry: the tutorial's move back, the helmet that takes a hit, and the death
// itself; plus the hits that lead there (a second stumble, the chaser's catch).
#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/audio/sound_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/runner/following_guard.h"
#include "game/runner/hhelmet.h"
#include "game/track/moving_coin.h"
#include "game/track/track.h"

namespace {
// World units ahead of the runner, times the normalised speed, cleared when the helmet takes a hit.
constexpr float kHelmetClearDistance = 250.0f;
constexpr float kStumbleDeathDelay = 0.2f;
}  // namespace

void Game::Die() {
    // The tutorial has no death: the runner goes back to its last checkpoint, once at a time.
    if (track && track->IsRunningOnTutorialTrack()) {
        if (!goingBackToCheckpoint) StartCoroutine(BackToCheckPointSequence());
        return;
    }
    HHelmet* helmet = Attachment().HHelmet();
    if (type != BasePlayer::CriticalHitType::FallIntoWater && helmet && helmet->IsActive()) {
        // Ends at its next step, with its crash.
        helmet->stop = CharacterAttachment::StopFlag::Stop;
        if (track && character)
            track->LayEmptyPieces(character->z, kHelmetClearDistance * NormalizedGameSpeed());
        if (character) character->Jump();
        return;
    }

    SoundManager* sound = Sound();
    if (sound) sound->PlayAudioClip(DieSound);
    GameStats& runStats = GameStats::Instance();
    runStats.pausePowerups = true;
    isDead = true;
    MovingCoin::ActivateAutoPilot();
    if (sound) sound->SetMotoState(false, true);
    if (enemies && enemies->isShowing) {
        engine::AnimationState* intoWater =
            characterAnimation ? characterAnimation->GetState("intoWater") : nullptr;
        if (intoWater && intoWater->enabled())
            enemies->FallIntoWater();
        else if (character && track)
            enemies->CatchPlayer(track->GetTrackX(character->trackIndex));
    }
    runStats.duration = GetDuration();
    if (enemies) enemies->SetEnabled(false);
    OnGameOver.Invoke(runStats);
    OnGameEnded.Invoke();
    // A pending stumble death or move back must not act on the dead run.
    StopAllCoroutines();
    ChangeState(nullptr, SwitchToDieStateWhenGrounded());
}

engine::Routine Game::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    // No state while the runner is carried back; the running routine goes on being stepped.
    ChangeState(nullptr);
    co_await engine::WaitForSeconds(backToCheckpointDelayTime);
    if (!IsInGame.Value()) {
        goingBackToCheckpoint = false;
        co_return;
    }
    if (character) character->SetBackToCheckPoint(backToCheckpointZoomTime);
    co_await engine::WaitForSeconds(backToCheckpointZoomTime);
    goingBackToCheckpoint = false;
}

void Game::OnStumble(BasePlayer::StumbleType /*stumbleType*/,
                     BasePlayer::StumbleHorizontalHit /*horizontalHit*/,
                     BasePlayer::StumbleVerticalHit /*verticalHit*/, const std::string& /*colliderName*/) {
    // The runner raises the event before it marks itself stumbling: only a second stumble gets here.
    if (character && character->IsStumbling() && characterState_) StartCoroutine(StumbleDeathSequence());
}

engine::Routine Game::StumbleDeathSequence() {
    co_await engine::WaitForSeconds(kStumbleDeathDelay);
    if (IsInFlypackMode() || IsInSpringJumpMode() || !IsInGame.Value()) co_return;
    HHelmet* helmet = Attachment().HHelmet();
    if (!(helmet && helmet->IsActive()) && characterAnimation) {
        characterAnimation->CrossFade("stumble", 0.1f);
        characterAnimation->CrossFadeQueued("run2", 0.2f);
    }
    if (CharacterState* state = characterState_.get()) {
        type = BasePlayer::CriticalHitType::None;
        state->HandleCriticalHit(BasePlayer::CriticalHitType::None);
    }
}

void Game::OnCatchPlayer() {
    // Kept for later runs too.
    waitTimeBeforeScreen = reviveWaitTime;
}
