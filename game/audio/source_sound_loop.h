#pragma once
// Base of the manager's loop components: each owns one audio source that it adds to its object on waking.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/audio/sound_loop.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SourceSoundLoop : public engine::Behaviour, public SoundLoop {
  public:
    engine::AudioSource* audioSource() const { return source_.get(); }

  protected:
    engine::AudioSource& AddSource(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop,
                                   float spatialBlend);
    void StopIfPlaying();

    engine::Ref<engine::AudioSource> source_;
};
