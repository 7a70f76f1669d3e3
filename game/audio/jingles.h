#pragma once
// The five jingles. Each plays its clip once and ducks the background music meanwhile: the music fades
// down, stays silent for the pause time, then fades back up (IngameLoop::MusicFader).
#include <memory>

#include "game/audio/source_sound_loop.h"

class JingleSound : public SourceSoundLoop {
  public:
    // Stops the jingle; a running duck goes on.
    void Stop() override;

  protected:
    void WakeJingle(std::shared_ptr<engine::AudioClip> clip, float volume);
    void PlayJingle(float fadeUpTime, float pauseTime);
};

class StartSound final : public JingleSound {
  public:
    std::shared_ptr<engine::AudioClip> startSound;
    float startVolume = 1.0f;
    float startPuseTime = 1.0f;
    float startFadeUpTime = 2.0f;

    void Awake() override;
    void Play() override;
};

class ReviveLoop final : public JingleSound {
  public:
    std::shared_ptr<engine::AudioClip> reviveSound;
    float reviveVolume = 1.0f;
    float revivePauseTime = 1.0f;
    float reviveFadeUpTime = 2.0f;

    void Awake() override;
    void Play() override;
};

class UnlockSound final : public JingleSound {
  public:
    std::shared_ptr<engine::AudioClip> unlockSound;
    float unlockSoundVolume = 1.0f;
    float pauseTime = 3.0f;
    float fadeUpTime = 4.0f;

    void Awake() override;
    void Play() override;
};

class ChestOpenSound final : public JingleSound {
  public:
    std::shared_ptr<engine::AudioClip> chestOpenSound;
    float chestVolume = 1.0f;
    float pauseTime = 3.0f;
    float fadeUpTime = 4.0f;

    void Awake() override;
    void Play() override;
};

class ChestShowSound final : public JingleSound {
  public:
    std::shared_ptr<engine::AudioClip> chestRewardShowSound;
    float chestRewardVolume = 1.0f;
    float pauseTime = 3.0f;
    float fadeUpTime = 4.0f;

    void Awake() override;
    void Play() override;
};
