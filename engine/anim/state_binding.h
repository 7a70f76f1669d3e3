#pragma once
// Internal: a state's clip curves resolved against one animation player's transforms.
#include <cstdint>
#include <vector>

namespace engine {
class AnimationClip;
class AnimationCurve;
}  // namespace engine

namespace engine::detail {

struct PackedBlock;
enum class TrackLayout : std::uint8_t;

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
    int block = -1;          // into StateBinding::blocks; -1 when sampled curve by curve
    std::uint32_t path = 0;  // its place in the block
    // Where SampleBlock leaves its lanes: lane k at sample + k * stride of the mixer's buffer.
    std::uint32_t sample = 0;
    std::uint32_t stride = 0;
    TrackLayout layout{};
};

// A packed block of the clip (valid for clipRevision) that the state samples from.
struct BlockBinding {
    const PackedBlock* block = nullptr;
    int hint = 0;
    // When its path p drives bone BoneSums::kGroupWidth * firstGroup + p, and no other path of the
    // clip drives those bones: sampled and added whole (see MixBlock). -1 otherwise.
    int firstGroup = -1;
    // Else, when it holds paths the mixer reads straight from their lanes: sampled whole into the
    // mixer's sample buffer, from `offset` on.
    bool sampleLanes = false;
    std::uint32_t offset = 0;
    bool inRange = false;  // this frame's time lies inside the block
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
    std::vector<BlockBinding> blocks;
    std::uint32_t sampleSize = 0;  // floats of the mixer's sample buffer its blocks use
    bool wholeBlock = false;       // every track is a path of blocks[0], which is added whole
    std::vector<ChannelBinding> channels;
    std::vector<FloatBinding> floats;
};

}  // namespace engine::detail
