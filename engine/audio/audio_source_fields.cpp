// Designer fields of the audio source, so a template can carry a source with its clip (a loop that a
// component starts later, for example).
#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"

namespace engine {

ENGINE_FIELDS(AudioSource, clip, loop, playOnAwake, mute, volume, pitch, spatialBlend, minDistance,
              maxDistance);

}  // namespace engine
