/*
 * Sets up one source per loop when it wakes and starts it at a random pitch on each Play. Both
 * loops share the same helper and differ only in their fields.
 */
#include "game/audio/pitched_loops.h"

#include "engine/audio/audio_source.h"
#include "engine/util/random.h"
#include "engine/audio/audio_clip_field.h"

ENGINE_FIELDS(MagnetLoop, magnetLoop, magnetVolume, magnetMinPitch, magnetMaxPitch);
ENGINE_FIELDS(FlybackLoop, flypackLoop, flypackVolume, flypackMinPitch, flypackMaxPitch);

namespace {
// The pitch is drawn before the source starts, so the new run has it from its first sample. A
// missing source is skipped.
void PlayAtRandomPitch(engine::AudioSource* source, float minPitch, float maxPitch) {
    if (!source) return;
    source->pitch = engine::Random::Range(minPitch, maxPitch);
    source->Play();
}
}  // namespace

void MagnetLoop::Awake() {
    AddSource(magnetLoop, magnetVolume, true, 0.5f);
}

void MagnetLoop::Play() {
    PlayAtRandomPitch(audioSource(), magnetMinPitch, magnetMaxPitch);
}

void MagnetLoop::Stop() {
    StopIfPlaying();
}

void FlybackLoop::Awake() {
    AddSource(flypackLoop, flypackVolume, true, 0.5f);
}

void FlybackLoop::Play() {
    PlayAtRandomPitch(audioSource(), flypackMinPitch, flypackMaxPitch);
}

void FlybackLoop::Stop() {
    StopIfPlaying();
}
