#pragma once
// The tick of the game-over coin count-up: one tick every stepDelay at pitch 2^count while ticking, and
// one last tick at pitch 2 when stopped.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ScoreCounterSoundPlayer final : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> scoreSound;
    float volume = 0.3f;
    float stepDelay = 0.0625f;

    void Awake() override;

    // Sets the pitch exponent of the following ticks; starts ticking when not ticking yet.
    void PlayCoinSound(float countFactor);
    // Ends the ticking at its next tick.
    void StopScoreSound();

    float count() const { return count_; }
    bool playScore() const { return playScore_; }
    engine::AudioSource* scoreSource() const { return scoreSource_.get(); }

  private:
    static engine::Routine Tick(engine::Ref<ScoreCounterSoundPlayer> self);
    void PlayTick(float pitch);

    engine::Ref<engine::AudioSource> scoreSource_;
    engine::Coroutine ticking_;
    float count_ = 0;
    bool playScore_ = false;
};
