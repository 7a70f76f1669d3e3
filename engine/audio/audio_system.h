#pragma once
// Plays the world's audio sources. Without a sound device (headless, CI) the null back-end keeps the same
// state: play positions advance with real frame time and non-looping clips end.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class AudioClip;
class AudioSource;
class OpenAlDevice;

struct AudioVoice {
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volume = 1;
        unsigned deviceSource = 0;
    };
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in samples
    bool playing = false;
    bool paused = false;
    std::vector<OneShot> oneShots;
    unsigned deviceSource = 0;
    bool sounding = false;  // among the voices each frame advances
};

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Whether new worlds try to open the sound device (the windowed game does; tests and headless don't).
    static void SetUseDevice(bool use);
    bool hasDevice() const { return device_ != nullptr; }

    AudioVoice& VoiceOf(const AudioSource& source);
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void Pause(AudioSource& source, bool paused);
    void PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume);
    bool IsPlaying(const AudioSource& source) const;
    double Position(const AudioSource& source) const;
    void SetPosition(AudioSource& source, double samples);

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    void OnLateFrame(World& world) override;
    void OnComponentGone(Component& component) override;

private:
    void Advance(AudioVoice& voice, const AudioSource& source, double seconds);
    void MarkSounding(const AudioSource& source, AudioVoice& voice);
    // The frame's work for one voice: advanced on the null back-end, synced with the device otherwise.
    void SyncVoice(AudioVoice& voice, const AudioSource& source, double seconds);

    World& world_;
    std::unordered_map<const AudioSource*, AudioVoice> voices_;
    // The voices playing or with one-shots sounding, the only ones a frame has anything to do for: a scene
    // keeps a source for every sound it may make, and walking them all took the frame a microsecond.
    std::vector<std::pair<const AudioSource*, AudioVoice*>> sounding_;
    std::unique_ptr<OpenAlDevice> device_;
    float listenerVolume_ = 1;
};

}  // namespace engine
