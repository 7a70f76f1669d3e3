/*
 * Forwards playback calls on a source to its world's AudioSystem, which keeps the play state in a
 * voice keyed by the source's address. The source itself holds only settings, so copying one
 * copies no playback. The listener's volume goes to the current world's system.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace engine {

AudioSource::~AudioSource() = default;

// Copies field by field, so a new setting has to be added here too or copies will miss it.
AudioSource& AudioSource::operator=(const AudioSource& other) {
    Behaviour::operator=(other);
    clip = other.clip;
    loop = other.loop;
    playOnAwake = other.playOnAwake;
    mute = other.mute;
    volume = other.volume;
    pitch = other.pitch;
    spatialBlend = other.spatialBlend;
    minDistance = other.minDistance;
    maxDistance = other.maxDistance;
    rolloffMode = other.rolloffMode;
    return *this;
}

void AudioSource::Awake() {
    if (playOnAwake && clip && enabled()) Play();
}

// Stopping also rewinds the clip and ends the one-shots, so enabling the source again resumes
// nothing.
void AudioSource::OnDisable() { world().GetSystem<AudioSystem>().Stop(*this); }

void AudioSource::Play() { world().GetSystem<AudioSystem>().Play(*this); }
void AudioSource::Stop() { world().GetSystem<AudioSystem>().Stop(*this); }
void AudioSource::Pause() { world().GetSystem<AudioSystem>().Pause(*this, true); }
void AudioSource::UnPause() { world().GetSystem<AudioSystem>().Pause(*this, false); }
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    world().GetSystem<AudioSystem>().PlayOneShot(*this, std::move(oneShot), volumeScale);
}
bool AudioSource::isPlaying() const { return world().GetSystem<AudioSystem>().IsPlaying(*this); }

float AudioSource::time() const {
    auto& system = world().GetSystem<AudioSystem>();
    const AudioVoice& voice = system.VoiceOf(*this);
    // The voice's clip comes first because `clip` may have been reassigned since Play, and the
    // position counts samples of the clip that was started.
    int frequency = voice.clip ? voice.clip->frequency() : (clip ? clip->frequency() : 0);
    return frequency > 0 ? static_cast<float>(system.Position(*this) / frequency) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    auto& system = world().GetSystem<AudioSystem>();
    AudioVoice& voice = system.VoiceOf(*this);
    // A source that never played has no clip in its voice; without one SetPosition would clamp the
    // position to zero.
    if (!voice.clip) voice.clip = clip;
    if (voice.clip) system.SetPosition(*this, static_cast<double>(seconds) * voice.clip->frequency());
}

int AudioSource::timeSamples() const { return static_cast<int>(world().GetSystem<AudioSystem>().Position(*this)); }

void AudioSource::SetTimeSamples(int samples) {
    auto& system = world().GetSystem<AudioSystem>();
    AudioVoice& voice = system.VoiceOf(*this);
    if (!voice.clip) voice.clip = clip;
    system.SetPosition(*this, samples);
}

float AudioListener::volume() {
    World* w = World::Current();
    // With no current world the volume reads as 1, and SetVolume does nothing.
    return w ? w->GetSystem<AudioSystem>().listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (World* w = World::Current()) w->GetSystem<AudioSystem>().SetListenerVolume(volume);
}

}  // namespace engine
