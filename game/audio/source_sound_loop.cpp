/*
 * Adds an audio source to the component's own object, fills in its settings and keeps a reference
 * to it, through which StopIfPlaying reaches it later.
 */
#include "game/audio/source_sound_loop.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

engine::AudioSource& SourceSoundLoop::AddSource(std::shared_ptr<engine::AudioClip> clip, float volume,
                                                bool loop, float spatialBlend) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->loop = loop;
    source->spatialBlend = spatialBlend;
    source_.Reset(source);
    return *source;
}

void SourceSoundLoop::StopIfPlaying() {
    // Does nothing while the reference yields no source, as before AddSource.
    if (engine::AudioSource* source = source_.get(); source && source->isPlaying()) source->Stop();
}
