#pragma once
// The ride's engine: an idle or a running clip at the menu or the in-game volume, chosen before playing.
#include <memory>

#include "engine/core/object.h"
#include "game/audio/source_sound_loop.h"

namespace engine {
class AudioLowPassFilter;
}

class MotoLoop final : public SourceSoundLoop {
  public:
    std::shared_ptr<engine::AudioClip> motoIdleclip;
    std::shared_ptr<engine::AudioClip> motoRunClip;
    float motoMenuVolume = 0.3f;
    float ingameMotoVolume = 0.3f;

    void Awake() override;
    // Applies the chosen volume and starts the chosen clip from its beginning.
    void Play() override;
    void Stop() override;

    // Only choose the clip and the volume for the next Play.
    void PlayRunInMenu();
    void PlayRunInGame();
    void PlayIdleInMenu();
    void PlayIdleInGame();

    engine::AudioSource* motoSource() const { return audioSource(); }
    float musicVolume() const { return musicVolume_; }

  private:
    void Choose(const std::shared_ptr<engine::AudioClip>& clip, float volume);

    engine::Ref<engine::AudioLowPassFilter> filter_;
    float musicVolume_ = 0;
};
