/*
 * Plays voices through OpenAL, with one device source for each main clip or one-shot that sounds.
 * Sample data is uploaded once per clip and shared between sources, while a low-pass filter
 * belongs to a single source. Sync pushes a component's settings to its device source and reads
 * back the position and whether it still sounds; starting a sound runs it once before playing. A
 * source number of 0 means none, and Release restores that state.
 */
#include "engine/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Filter calls are an extension and must be looked up at run time; they may be used only when
// `efx_` is set, as Open sets it after finding all four.
LPALGENFILTERS pGenFilters = nullptr;
LPALDELETEFILTERS pDeleteFilters = nullptr;
LPALFILTERI pFilteri = nullptr;
LPALFILTERF pFilterf = nullptr;

// Low-pass gain at high frequencies for a cut-off, roughly matching a first-order filter at 5 kHz.
float HighFrequencyGain(float cutoff) {
    // Linear up to 22000 and flat above: a cut-off of 5000 gives about 0.23, and 22000 or more
    // passes the highs unchanged.
    return std::clamp(cutoff / 22000.0f, 0.0f, 1.0f);
}
}  // namespace

// Returns null when the device or context can't be had, after undoing what was opened, and the
// caller goes on without a device. The context must be current before the lookups and the distance
// model, which act on the current context.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("Audio: no sound device; playing silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Info("Audio: no sound context; playing silently");
        return nullptr;
    }
    std::unique_ptr<OpenAlDevice> out(new OpenAlDevice());
    out->device_ = device;
    out->context_ = context;
    if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        pGenFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        pDeleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        pFilteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        pFilterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        out->efx_ = pGenFilters && pDeleteFilters && pFilteri && pFilterf;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return out;
}

// Sources must have been released first, since OpenAL refuses to delete a buffer still attached to
// one. Filters and buffers go while the context is current, and the context goes before its
// device.
OpenAlDevice::~OpenAlDevice() {
    for (auto& [source, filter] : filters_) {
        ALuint f = filter;
        pDeleteFilters(1, &f);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    Buffer& b = buffers_[clip.get()];
    // The map is keyed by address, and a new clip may land where a freed one was. The weak pointer
    // tells them apart; the entry's buffer is then filled again instead of making another.
    bool stale = b.clip.expired() || b.clip.lock() != clip;
    if (b.id && !stale && b.version == clip->version()) return b.id;
    if (!b.id) alGenBuffers(1, &b.id);
    alBufferData(b.id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->pcm().data(),
                 static_cast<ALsizei>(clip->pcm().size() * sizeof(std::int16_t)), clip->frequency());
    b.version = clip->version();
    b.clip = clip;
    return b.id;
}

bool OpenAlDevice::GenerateSource(unsigned& deviceSource, const AudioClip& clip, const AudioSource& source) {
    // OpenAL keeps an error until it is read, so an old one is cleared here to make the check
    // below speak for alGenSources alone.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) {
        Log::Warning("Audio: no free sound source; " + clip.name() + " stays silent", source.gameObject());
        return false;
    }
    deviceSource = id;
    return true;
}

bool OpenAlDevice::Start(AudioVoice& voice, const AudioSource& source) {
    if (!voice.clip) return false;
    if (!voice.deviceSource && !GenerateSource(voice.deviceSource, *voice.clip, source)) return false;
    // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first.
    alSourceStop(voice.deviceSource);
    alSourcei(voice.deviceSource, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
    double position = 0;
    // Sets gain, pitch and place before the first sample is heard; the position read back is of no
    // use here.
    Sync(voice.deviceSource, source, 1, position);
    alSourcePlay(voice.deviceSource);
    return true;
}

void OpenAlDevice::Stop(AudioVoice& voice) {
    // Gives the device source up instead of only stopping it, since they are limited in number;
    // the next Start generates a new one.
    Release(voice.deviceSource);
}

void OpenAlDevice::Pause(AudioVoice& voice, bool paused) {
    if (!voice.deviceSource) return;
    if (paused)
        alSourcePause(voice.deviceSource);
    else
        alSourcePlay(voice.deviceSource);
}

// Each one-shot gets its own device source, so several can overlap each other and the main clip.
// `clip` must not be null.
bool OpenAlDevice::StartOneShot(unsigned& deviceSource, const std::shared_ptr<AudioClip>& clip, float volume,
                                const AudioSource& source) {
    if (!GenerateSource(deviceSource, *clip, source)) return false;
    alSourcei(deviceSource, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    double position = 0;
    Sync(deviceSource, source, volume, position);
    alSourcei(deviceSource, AL_LOOPING, AL_FALSE);
    alSourcePlay(deviceSource);
    return true;
}

// Zeroes the caller's number, so releasing twice does nothing the second time. The filter entry
// goes too, because OpenAL may hand the same number to a later source.
void OpenAlDevice::Release(unsigned& deviceSource) {
    if (!deviceSource) return;
    alSourceStop(deviceSource);
    if (auto it = filters_.find(deviceSource); it != filters_.end()) {
        ALuint f = it->second;
        pDeleteFilters(1, &f);
        filters_.erase(it);
    }
    alDeleteSources(1, &deviceSource);
    deviceSource = 0;
}

void OpenAlDevice::ApplyFilter(unsigned deviceSource, const AudioSource& source) {
    if (!efx_) return;
    auto* filter = source.gameObject()->GetComponent<AudioLowPassFilter>();
    bool active = filter && filter->isActiveAndEnabled();
    auto it = filters_.find(deviceSource);
    if (!active) {
        // The filter is detached but kept, ready for the component to be enabled again; Release
        // deletes it.
        if (it != filters_.end()) alSourcei(deviceSource, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (it == filters_.end()) {
        ALuint f = 0;
        pGenFilters(1, &f);
        pFilteri(f, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        it = filters_.emplace(deviceSource, f).first;
    }
    pFilterf(it->second, AL_LOWPASS_GAIN, 1.0f);
    pFilterf(it->second, AL_LOWPASS_GAINHF, HighFrequencyGain(filter->cutoffFrequency));
    // Attached again after each change, because OpenAL copies a filter's settings when it is
    // attached and ignores later edits.
    alSourcei(deviceSource, AL_DIRECT_FILTER, static_cast<ALint>(it->second));
}

// Returns whether the source is playing or paused; false means it has ended or not started yet,
// which is why the callers that start sounds ignore the result.
bool OpenAlDevice::Sync(unsigned s, const AudioSource& source, float volumeScale, double& positionSamples) {
    // Muting only sets the gain to zero, so the sound keeps running and its position moves on.
    alSourcef(s, AL_GAIN, source.mute ? 0.0f : std::max(0.0f, source.volume * volumeScale));
    alSourcef(s, AL_PITCH, std::clamp(source.pitch, 0.01f, 8.0f));
    alSourcei(s, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    // The blend is a switch here, not a mix: 0.5 is still 2D and anything above is fully 3D.
    bool spatial = source.spatialBlend > 0.5f;
    alSourcei(s, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (spatial) {
        glm::vec3 p = source.transform()->position();
        // The engine's z is forward; OpenAL's is backward.
        alSource3f(s, AL_POSITION, p.x, p.y, -p.z);
        alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.01f, source.minDistance));
        alSourcef(s, AL_MAX_DISTANCE, std::max(source.minDistance, source.maxDistance));
        alSourcef(s, AL_ROLLOFF_FACTOR, source.rolloffMode == AudioRolloffMode::Linear ? 0.5f : 1.0f);
    } else {
        // Relative to the listener and at its origin, so distance and direction have no effect.
        alSource3f(s, AL_POSITION, 0, 0, 0);
    }
    ApplyFilter(s, source);
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    ALfloat offset = 0;
    alGetSourcef(s, AL_SAMPLE_OFFSET, &offset);
    positionSamples = offset;
    return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlDevice::SetPosition(unsigned deviceSource, double samples) {
    if (deviceSource) alSourcef(deviceSource, AL_SAMPLE_OFFSET, static_cast<ALfloat>(samples));
}

// Flips z just as Sync does for sources, or the two would be in different spaces. A forward of (0,
// 0, 1) becomes (0, 0, -1), the direction OpenAL faces by default.
void OpenAlDevice::SetListener(const glm::vec3& p, const glm::vec3& f, const glm::vec3& u, float volume) {
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
