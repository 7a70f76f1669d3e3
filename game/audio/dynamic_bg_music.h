#pragma once
// Layered background music: a quiet master loop and five layers that each keep fading a clip in and out,
// in step with the master's play position, never two layers on the same clip at once.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class DynamicBgMusic final : public engine::Behaviour {
  public:
    static constexpr int kLayerCount = 5;

    std::shared_ptr<engine::AudioClip> masterClip;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    float minFadeTime = 8;
    float maxFadeTime = 16;
    float minPlayingTime = 4;
    float maxPlayingTime = 10;
    float minPauseTime = 0;
    float maxPauseTime = 4;
    float minPlayingVolume = 0.3f;
    float maxPlayingVolume = 0.6f;
    float masterSourceVolume = 0.2f;

    void Awake() override;

    const std::vector<engine::Ref<engine::AudioSource>>& audioSources() const { return audioSources_; }
    engine::AudioSource* masterSource() const { return masterSource_.get(); }

  private:
    static engine::Routine RunLayer(engine::Ref<DynamicBgMusic> self, engine::Ref<engine::AudioSource> layer);
    static engine::Routine FadeTo(engine::Ref<engine::AudioSource> layer, float target, float duration);
    // A clip that no layer holds now; the layer's own clip when every clip is taken.
    std::shared_ptr<engine::AudioClip> PickFreeClip(const engine::AudioSource& layer);

    std::vector<engine::Ref<engine::AudioSource>> audioSources_;
    engine::Ref<engine::AudioSource> masterSource_;
    bool warnedNoFreeClip_ = false;
};
