/*
 * Fades a sound to silence over several frames in a coroutine that holds the source by Ref and
 * tests it after each wait, so a lost source ends the fade without calling onComplete.
 */
#include "game/audio/audio_source_extensions.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace AudioSourceExtensions {

namespace {
engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float duration,
                        std::function<void()> onComplete) {
    if (!source) co_return;
    const float startVolume = source->volume;
    // Each drop is a share of the starting volume, so the fall is linear: from 0.8 over 2 seconds,
    // a 0.1 second frame takes 0.04.
    while (source->volume > 0) {
        // No length: silent at once.
        const float drop = duration > 0 ? engine::Time::deltaTime() * startVolume / duration : startVolume;
        source->volume = std::max(0.0f, source->volume - drop);
        co_await engine::NextFrame();
        if (!source) co_return;
    }
    if (onComplete) onComplete();
}
}  // namespace

engine::Routine fadeOut(engine::AudioSource& source, float duration, std::function<void()> onComplete) {
    return FadeOut(engine::Ref<engine::AudioSource>(&source), duration, std::move(onComplete));
}

}  // namespace AudioSourceExtensions
