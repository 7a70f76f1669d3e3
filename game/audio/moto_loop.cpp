/*
 * Runs the engine sound on one looping source. The four PlayRun and PlayIdle methods only prepare
 * clip and volume through Choose; Play must follow for the choice to take full effect.
 */
#include "game/audio/moto_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/audio/audio_clip_field.h"

ENGINE_FIELDS(MotoLoop, motoIdleclip, motoRunClip, motoMenuVolume, ingameMotoVolume);

void MotoLoop::Awake() {
    musicVolume_ = motoMenuVolume;
    engine::AudioSource& source = AddSource(motoIdleclip, musicVolume_, true, 0.5f);
    // Never bypassed; the platform's cut-off applies.
    filter_.Reset(gameObject()->AddComponent<engine::AudioLowPassFilter>());
    // The idle clip sounds from waking on, without a call to Play.
    source.Play();
}

void MotoLoop::Play() {
    engine::AudioSource* source = motoSource();
    if (!source) return;
    source->volume = musicVolume_;
    source->Play();
}

void MotoLoop::Stop() {
    StopIfPlaying();
}

void MotoLoop::PlayRunInMenu() {
    Choose(motoRunClip, motoMenuVolume);
}

void MotoLoop::PlayRunInGame() {
    Choose(motoRunClip, ingameMotoVolume);
}

void MotoLoop::PlayIdleInMenu() {
    Choose(motoIdleclip, motoMenuVolume);
}

void MotoLoop::PlayIdleInGame() {
    Choose(motoIdleclip, ingameMotoVolume);
}

// The clip goes onto the source at once, but the volume is only stored until Play copies it over,
// so a sounding engine keeps its old volume until then.
void MotoLoop::Choose(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    musicVolume_ = volume;
    if (engine::AudioSource* source = motoSource()) source->clip = clip;
}
