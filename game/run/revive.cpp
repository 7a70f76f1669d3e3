/*
 * Brings a stopped run back over several frames, as a coroutine that SendRevive starts on this
 * component. The order matters: effect and delay first, then the track ahead is emptied and the
 * runner taken out of the water, and only then does the run controller resume, with the jump one
 * frame later. Giving up takes separate paths that hand over to SaveMeManager or the run
 * controller and leave this sequence alone.
 */
#include "game/run/revive.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/cached_instance.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/runner/character.h"
#include "game/track/track.h"

ENGINE_FIELDS(Revive, WaitForParticlesDelay, RemoveObstaclesDistance, reviveParticle);

namespace {
// The height of the jump that starts the revived run.
constexpr float kReviveJumpHeight = 15.0f;
}  // namespace

Revive* Revive::Instance() {
    return CachedInstance<Revive>();
}

void Revive::Awake() {
    FindNeighbours();
}

// Fills only the references that are still empty, so ReviveNow can call it again to pick up what
// did not exist yet at Awake. The track is reached through the run controller alone and stays
// empty without one.
void Revive::FindNeighbours() {
    if (!game_) game_.Reset(Game::Instance());
    if (!character_)
        character_.Reset(game_ && game_->character ? game_->character.get() : Character::Instance());
    if (!track_ && game_) track_.Reset(game_->track.get());
}

void Revive::SetEffectActive(bool active) {
    engine::ParticleSystem* effect = reviveParticle.get();
    if (!effect) return;
    if (!active) {
        effect->gameObject()->SetActive(false);
        return;
    }
    if (character_) effect->transform()->SetPosition(character_->transform()->position());
    effect->gameObject()->SetActive(true);
    effect->Play();
}

engine::Routine Revive::ReviveNow() {
    FindNeighbours();
    SetEffectActive(true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::revive);
        sound->BackgroundSoundChange(false);
    }
    // Counts frame time down, so the wait ends on a whole frame: 0.144 s at 60 frames a second
    // takes 9 frames. A delay of 0 or less skips the wait.
    float timeLeft = WaitForParticlesDelay;
    while (timeLeft > 0.0f) {
        timeLeft -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }

    if (!game_) {
        engine::Log::Warning("Revive: no run controller to revive", this);
        SetEffectActive(false);
        co_return;
    }
    // The cleared stretch grows with the speed: at a normalized speed of 1.2 the default 250
    // becomes 300.
    if (track_ && character_)
        track_->LayEmptyPieces(character_->z, RemoveObstaclesDistance * game_->NormalizedGameSpeed());
    // Out of the water first, or the runner would come back in it.
    if (game_->type == BasePlayer::CriticalHitType::FallIntoWater && character_)
        character_->MoveCharacterToRevivePosition();
    OnRevive.Invoke();
    game_->Revive();
    co_await engine::NextFrame();

    // Read again after the wait, since the frame in between may have changed what the reference
    // holds.
    if (Character* runner = character_.get()) {
        runner->SetIsJumping(true);
        runner->SetIsFalling(false);
        runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(kReviveJumpHeight);
    }
    SetEffectActive(false);
}

void Revive::SendRevive() {
    StartCoroutine(ReviveNow());
}

void Revive::SendSkipRevive() {
    SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, "SendSkipRevive");
}

void Revive::StartSkip() {
    if (Game* game = Game::Instance()) StartCoroutine(game->SkipRevive());
}
