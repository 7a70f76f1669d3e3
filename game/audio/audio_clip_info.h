#pragma once
// A designer-set sound: the clip with the ranges its random volume and pitch are drawn from.
// Components that list one among their designer fields include audio_clip_info_fields.h in their .cpp.
#include <memory>

#include "engine/audio/audio_source.h"

namespace engine {
class AudioClip;
}

struct AudioClipInfo {
    std::shared_ptr<engine::AudioClip> Clip;  // may be missing: nothing plays
    float minPitch = 0.8f;
    float maxPitch = 1.1f;
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
    engine::AudioRolloffMode Rollof = engine::AudioRolloffMode::Linear;
};
