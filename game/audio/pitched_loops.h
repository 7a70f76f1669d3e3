#pragma once
// The coin-magnet and jetpack loops: each play draws a new pitch from the loop's range.
#include <memory>

#include "game/audio/source_sound_loop.h"

class MagnetLoop final : public SourceSoundLoop {
  public:
    std::shared_ptr<engine::AudioClip> magnetLoop;
    float magnetVolume = 0.4f;
    float magnetMinPitch = 0.8f;
    float magnetMaxPitch = 1.1f;

    void Awake() override;
    void Play() override;
    void Stop() override;
};

class FlybackLoop final : public SourceSoundLoop {
  public:
    std::shared_ptr<engine::AudioClip> flypackLoop;
    float flypackVolume = 0.4f;
    float flypackMinPitch = 0.8f;
    float flypackMaxPitch = 1.1f;

    void Awake() override;
    void Play() override;
    void Stop() override;
};
