#pragma once
// The background music. It plays from the moment it wakes and never stops: "stop" switches it to menu
// mode (filtered, menu volume) and "play" back to run mode (restarted, unfiltered, in-game volume).
// Jingles duck it with MusicFader.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/audio/source_sound_loop.h"

namespace engine {
class AudioLowPassFilter;
}

class IngameLoop final : public SourceSoundLoop {
  public:
    std::shared_ptr<engine::AudioClip> bgclip;
    float ingameMusicVolume = 0.3f;
    float menuMusicVolume = 0.3f;
    float fadeDownTime = 0.5f;

    void Awake() override;
    void Play() override;
    void Stop() override;

    // Fades the music out over fadeDownTime, holds it silent for pauseTime, then fades it up over
    // fadeupTime to the volume of the current mode. Starting a new fader ends the running one.
    engine::Routine MusicFader(float fadeupTime, float pauseTime);
    // Applies the player's sound setting to the listener.
    void SetGameSoundVolume();

    engine::AudioSource* backgroundMusic() const { return audioSource(); }
    engine::AudioLowPassFilter* lowPassFilter() const { return filter_.get(); }
    // The volume of the current mode, as last applied.
    float musicVolume() const { return musicVolume_; }
    bool hasPlayedIntro() const { return hasPlayedIntro_; }

  private:
    static engine::Routine Fade(engine::Ref<IngameLoop> self, float fadeupTime, float pauseTime);
    void ApplyVolume(float volume);

    engine::Ref<engine::AudioLowPassFilter> filter_;
    float musicVolume_ = 0;
    bool hasPlayedIntro_ = false;
    std::uint64_t faderGeneration_ = 0;
};
