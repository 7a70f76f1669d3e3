/*
 * Starting the helmet counts a pickup, registers a powerup with the run's statistics, tells the
 * model and ends a stumble in progress. Ending it tells the model again, then picks sounds and
 * effect by how the end came about. The timing is inherited: ActiveRoutine just hands back
 * TimedRoutine.
 */
#include "game/runner/hhelmet.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "game/audio/audio_clip_info_fields.h"
#include "game/audio/sound_manager.h"
#include "game/common/cached_instance.h"
#include "game/run/game_stats.h"
#include "game/runner/character.h"
#include "game/runner/character_model.h"
#include "game/runner/character_rendering.h"

ENGINE_FIELDS(HHelmet, crashEffect, powerDownSound, crashSound);

HHelmet* HHelmet::Instance() {
    return CachedInstance<HHelmet>();
}

void HHelmet::Awake() {
    CacheReferences();
}

// Fills only the empty references, so StartActions can repeat it for a runner or model that was
// not there yet at Awake. The rendering's model wins; the runner's own is the fallback.
void HHelmet::CacheReferences() {
    if (!character_) character_.Reset(Character::Instance());
    if (!model_) {
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            model_.Reset(rendering->CharacterModel());
        if (!model_)
            if (Character* runner = character_.get()) model_ = runner->characterModel;
    }
}

engine::Routine HHelmet::ActiveRoutine() {
    return TimedRoutine();
}

void HHelmet::StartActions() {
    CacheReferences();
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::hhelmet);
    paused = false;
    if (CharacterModel* model = model_.get()) model->OnHHelmetStart();
    Character* runner = character_.get();
    if (runner && runner->IsStumbling()) runner->StopStumble();
    isActive = true;
}

void HHelmet::EndActions() {
    if (CharacterModel* model = model_.get()) model->OnHHelmetEnd();
    isActive = false;
    SoundManager* sound = SoundManager::Instance();
    // A timer still running means the helmet was stopped early, and then the power-down sound is
    // left out.
    if (!TimerRunning() && sound) sound->PlayAudioClip(powerDownSound);
    if (stop == StopFlag::StopSilently) return;
    // The run's statistics drop the timer at their next count-down.
    if (Powerup) Powerup->timeLeft = -1.0f;
    if (sound) sound->PlayAudioClip(crashSound);
    if (engine::ParticleSystem* effect = crashEffect.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}
