#pragma once
// Helpers on audio sources.
#include <functional>

#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

namespace AudioSourceExtensions {

// A routine (start it on a component) that lowers the source's volume linearly from its current value to 0
// over `duration` seconds of game time, then calls `onComplete` if given. Ends quietly if the source goes.
engine::Routine fadeOut(engine::AudioSource& source, float duration, std::function<void()> onComplete = {});

}  // namespace AudioSourceExtensions
