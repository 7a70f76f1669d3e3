/*
 * Keeps one voice per audio source and moves the sounding ones on once a frame. Play and
 * PlayOneShot put a voice on the sounding list; OnLateFrame updates the listed voices and takes
 * off those that have fallen silent. With a device, OpenAL holds the real position and SyncVoice
 * copies it back; without one, Advance computes it from elapsed time. The list points into the
 * voice map, so a voice must leave both together.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
bool gUseDevice = false;
}  // namespace

// Read once, when a system is constructed; worlds that already exist keep the back-end they have.
void AudioSystem::SetUseDevice(bool use) {
    gUseDevice = use;
}

AudioSystem::AudioSystem(World& world) : world_(world) {
    if (gUseDevice) device_ = OpenAlDevice::Open();
}

// Voices hold plain source numbers that free nothing by themselves, so they are released here
// while the device still exists.
AudioSystem::~AudioSystem() {
    if (device_)
        for (auto& [source, voice] : voices_) {
            device_->Release(voice.deviceSource);
            for (auto& shot : voice.oneShots) device_->Release(shot.deviceSource);
        }
}

// Creates the voice on first use. The map never moves its elements when it grows, which is what
// lets the sounding list keep pointers to them.
AudioVoice& AudioSystem::VoiceOf(const AudioSource& source) {
    const auto [it, made] = voices_.try_emplace(&source);
    // Room for every voice to sound at once, made with the voices rather than when they first play.
    if (made && sounding_.capacity() < voices_.size()) sounding_.reserve(2 * voices_.size());
    return it->second;
}

// The flag mirrors membership of the list, so a voice played twice is still advanced once per
// frame.
void AudioSystem::MarkSounding(const AudioSource& source, AudioVoice& voice) {
    if (voice.sounding) return;
    voice.sounding = true;
    sounding_.emplace_back(&source, &voice);
}

// Starts from sample zero whatever the position was, and takes the source's clip as it is now;
// later changes to `source.clip` wait for the next Play. One-shots already sounding carry on.
void AudioSystem::Play(AudioSource& source) {
    if (!source.isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", source.gameObject());
        return;
    }
    AudioVoice& voice = VoiceOf(source);
    voice.clip = source.clip;
    voice.position = 0;
    voice.paused = false;
    voice.playing = static_cast<bool>(voice.clip);
    if (device_) {
        // Playing nothing silences what played before.
        if (voice.playing)
            voice.playing = device_->Start(voice, source);
        else
            device_->Stop(voice);
    }
    if (voice.playing) MarkSounding(source, voice);
}

// Leaves the voice on the sounding list; the next OnLateFrame finds it silent and removes it. That
// keeps the list unchanged here.
void AudioSystem::Stop(AudioSource& source) {
    auto it = voices_.find(&source);
    if (it == voices_.end()) return;
    AudioVoice& voice = it->second;
    voice.playing = false;
    voice.paused = false;
    voice.position = 0;
    if (device_) {
        device_->Stop(voice);
        for (auto& shot : voice.oneShots) device_->Release(shot.deviceSource);
    }
    voice.oneShots.clear();
}

// Affects the main clip alone: one-shots keep sounding, and a source that isn't playing ignores
// the call.
void AudioSystem::Pause(AudioSource& source, bool paused) {
    auto it = voices_.find(&source);
    if (it == voices_.end() || !it->second.playing) return;
    it->second.paused = paused;
    if (device_) device_->Pause(it->second, paused);
}

void AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null clip", source.gameObject());
        return;
    }
    if (!source.isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", source.gameObject());
        return;
    }
    AudioVoice::OneShot shot{std::move(clip), 0, volume, 0};
    // `clip` has been moved into `shot` by now, so the device must be given `shot.clip`. If no
    // device source is free, nothing is recorded.
    if (device_ && !device_->StartOneShot(shot.deviceSource, shot.clip, volume, source)) return;
    AudioVoice& voice = VoiceOf(source);
    voice.oneShots.push_back(std::move(shot));
    MarkSounding(source, voice);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    auto it = voices_.find(&source);
    return it != voices_.end() && it->second.playing && !it->second.paused;
}

double AudioSystem::Position(const AudioSource& source) const {
    auto it = voices_.find(&source);
    return it == voices_.end() ? 0 : it->second.position;
}

void AudioSystem::SetPosition(AudioSource& source, double samples) {
    AudioVoice& voice = VoiceOf(source);
    double length = voice.clip ? voice.clip->samples() : 0;
    // Without a clip the length is 0, so any position becomes 0.
    voice.position = std::clamp(samples, 0.0, std::max(0.0, length));
    if (device_) device_->SetPosition(voice.deviceSource, voice.position);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Advance(AudioVoice& voice, const AudioSource& source, double seconds) {
    // A negative pitch counts as 0, which holds the position still rather than playing backwards.
    double pitch = std::max(0.0f, source.pitch);
    if (voice.playing && !voice.paused && voice.clip) {
        double length = voice.clip->samples();
        voice.position += seconds * voice.clip->frequency() * pitch;
        if (voice.position >= length) {
            if (source.loop && length > 0) {
                // Keeps the overshoot so loops stay in time: in a clip of 44100 samples at 44100
                // Hz, 44000 plus a 1/60 s step of 735 gives 44735, which wraps to 635. The length
                // test above keeps the divisor from being zero.
                voice.position = std::fmod(voice.position, length);
            } else {
                voice.playing = false;
                voice.position = 0;
            }
        }
    }
    // One-shots advance even while the main clip is paused, and end at their clip's length whether
    // or not the source loops.
    for (auto& shot : voice.oneShots) shot.position += seconds * shot.clip->frequency() * pitch;
    std::erase_if(voice.oneShots, [](const auto& s) { return s.position >= s.clip->samples(); });
}

void AudioSystem::OnLateFrame(World& world) {
    // Unscaled time, so slowing or stopping game time doesn't slow the sound.
    double seconds = world.time().unscaledDeltaTime;
    for (std::size_t i = 0; i < sounding_.size();) {
        const AudioSource* source = sounding_[i].first;
        AudioVoice& voice = *sounding_[i].second;
        SyncVoice(voice, *source, seconds);
        if (voice.playing || !voice.oneShots.empty()) {
            ++i;
            continue;
        }
        voice.sounding = false;
        // The last entry fills the gap, so `i` stays put to visit it next. Order in the list
        // carries no meaning.
        sounding_[i] = sounding_.back();
        sounding_.pop_back();
    }
    if (device_) {
        auto* listener = world.FindObjectOfType<AudioListener>();
        Transform* t = listener ? listener->transform() : nullptr;
        device_->SetListener(t ? t->position() : glm::vec3(0), t ? t->forward() : glm::vec3(0, 0, 1),
                             t ? t->up() : glm::vec3(0, 1, 0), listenerVolume_);
    }
}

void AudioSystem::SyncVoice(AudioVoice& voice, const AudioSource& source, double seconds) {
    if (!device_) {
        Advance(voice, source, seconds);
        return;
    }
    if (voice.playing && voice.deviceSource) {
        double position = voice.position;
        bool still = device_->Sync(voice.deviceSource, source, 1, position);
        voice.position = position;
        // A source that stopped by itself has reached its end; rewinding and stopping it also
        // gives its device source back.
        if (!still && !voice.paused) {
            voice.playing = false;
            voice.position = 0;
            device_->Stop(voice);
        }
    }
    for (auto& shot : voice.oneShots) {
        double position = 0;
        // Release sets the number to 0, which the erase below uses as the mark of a finished
        // one-shot.
        if (!device_->Sync(shot.deviceSource, source, shot.volume, position))
            device_->Release(shot.deviceSource);
    }
    std::erase_if(voice.oneShots, [](const auto& s) { return s.deviceSource == 0; });
}

// Called with components of any type; those that aren't audio sources, or never got a voice, are
// ignored. The list entry has to go with the voice, or the next frame would follow a dangling
// pointer.
void AudioSystem::OnComponentGone(Component& component) {
    auto* source = dynamic_cast<AudioSource*>(&component);
    if (!source) return;
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    if (it->second.sounding)
        std::erase_if(sounding_, [source](const auto& entry) { return entry.first == source; });
    if (device_) {
        device_->Release(it->second.deviceSource);
        for (auto& shot : it->second.oneShots) device_->Release(shot.deviceSource);
    }
    voices_.erase(it);
}

}  // namespace engine
