#pragma once
// Internal: a state's clip curves resolved against one animation player's transforms.
#include <cstdint>
#include <vector>

namespace engine {
class AnimationClip;
class AnimationCurve;
}  // namespace engine

namespace engine::detail {

struct PackedTrack;

struct ChannelBinding {
    const AnimationCurve* curve = nullptr;
    std::uint8_t property = 0;  // ClipProperty
    int hint = 0;
    float base = 0.0f;  // value at the clip's start, for additive clips
};

struct TrackBinding {
    int bone = -1;  // -1 when the path names no transform
    bool inMask = true;
    bool position = false, quaternion = false, euler = false, scale = false;
    std::uint32_t firstChannel = 0;
    std::uint32_t channelCount = 0;
    const PackedTrack* packed = nullptr;  // into the clip's packed tracks, valid for clipRevision
    int hint = 0;
};

struct FloatBinding {
    const AnimationCurve* curve = nullptr;
    int target = -1;
    bool inMask = true;
    int hint = 0;
    float base = 0.0f;
};

struct StateBinding {
    const AnimationClip* clip = nullptr;
    std::uint64_t clipRevision = 0;
    std::uint64_t mixingRevision = 0;
    std::uint64_t generation = 0;
    std::vector<TrackBinding> tracks;
    std::vector<ChannelBinding> channels;
    std::vector<FloatBinding> floats;
};

}  // namespace engine::detail
