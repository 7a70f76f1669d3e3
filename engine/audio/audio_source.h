#pragma once
// Sound in the world: sources play clips, one listener hears them.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class AudioClip;

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  // 0: 2D, 1: fully 3D
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    bool isPlaying() const;
    // Play position of the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    void Awake() override;
    void OnDisable() override;

    AudioSource& operator=(const AudioSource& other);
};

// A low-pass filter on the source of the same object; disabled means bypassed.
class AudioLowPassFilter : public Behaviour {
public:
    float cutoffFrequency = 5000;
    float lowpassResonanceQ = 1;
};

class AudioListener : public Behaviour {
public:
    // The global volume of everything heard, 0..1.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
