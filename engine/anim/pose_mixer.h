#pragma once
// Internal: blends the playing states of one animation player into its transforms. Layers are taken
// from the highest down; each transform gives a layer what weight the layers above left over, and
// within a layer weights that add up to more than 1 are scaled down to 1. Whatever weight is left at
// the bottom is shared out in proportion, so a lone clip drives its transforms fully.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/animated_properties.h"
#include "engine/anim/block_mixing.h"
#include "engine/anim/euler_angles.h"
#include "engine/core/object.h"

namespace engine {
class AnimationState;
class Transform;
}  // namespace engine

namespace engine::detail {

struct StateBinding;
struct TrackBinding;

class PoseMixer {
  public:
    // Binds the state's clip against `root` when the clip, its mixing transforms or the mixer changed.
    void Bind(AnimationState& state, Transform& root) {
        if (!IsBound(state)) Rebind(state, root);
    }
    // Makes the storage that binding and mixing the state's clip take, beside the player's other `states`
    // (the state among them), so that its first play allocates nothing; the clip's paths are still
    // resolved on that first play.
    void Prepare(AnimationState& state, std::span<const std::unique_ptr<AnimationState>> states);
    // Forgets every resolved transform; states bind again on their next use.
    void Invalidate();
    // `blend` sorted by layer, highest first; `additive` in any order. States must be bound.
    void Mix(std::span<AnimationState* const> blend, std::span<AnimationState* const> additive);
    // The last mixed value of a named float channel without a component.
    std::optional<float> FreeChannel(const Transform* object, std::string_view property) const;

    static float SampleTime(const AnimationState& state);

  private:
    // A transform the mixer drives; its weighted sums for the frame are in sums_.
    struct Bone {
        Ref<Transform> transform;
        std::uint64_t stamp = 0;
        glm::vec3 position{0.0f}, scale{1.0f}, euler{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::uint32_t eulerAxes = 0;  // the axes of `euler` worked out from `rotation` (bit 0 for x)
        EulerMemo conversions;
        bool writePosition = false, writeRotation = false, writeScale = false;
    };
    struct FloatTarget {
        Ref<Transform> object;
        Ref<Component> component;
        const AnimatedFloatSetter* setter = nullptr;
        std::string property;
        std::uint64_t stamp = 0;
        std::uint64_t additiveStamp = 0;
        float remaining = 1.0f;
        float layerSum = 0.0f;
        float sum = 0.0f;
        float weight = 0.0f;
        float value = 0.0f;
        bool hasValue = false;
    };

    bool IsBound(const AnimationState& state) const;
    void Rebind(AnimationState& state, Transform& root);
    int BoneOf(Transform* transform);
    int FloatTargetOf(Transform* object, const std::string& component, const std::string& property,
                      const std::string& clipName);
    Bone& Touch(int bone);
    void TouchBlock(std::size_t firstBone, std::uint32_t paths);
    FloatTarget& TouchFloat(int target);
    const glm::vec3& CurrentEuler(Bone& bone, std::uint32_t axes);
    void FindConsecutiveBones(StateBinding& binding);
    void MixState(AnimationState& state, float time, bool overfull);
    void MixTracks(StateBinding& binding, float time, float weight, bool overfull);
    void MixFloats(StateBinding& binding, float time, float weight, bool overfull);
    void Accumulate(int bone, StateBinding& binding, TrackBinding& track, float time, float weight);
    void AddOnTop(Bone& bone, StateBinding& binding, TrackBinding& track, float time, float weight);
    void Resolve(int bone);
    void WriteTransforms();

    std::vector<Bone> bones_;
    BoneSums sums_;
    // The frame that took up the first `leading_` bones (TouchBlock).
    std::uint64_t leadingStamp_ = 0;
    std::uint32_t leading_ = 0;
    std::vector<FloatTarget> floats_;
    // Sorted by transform.
    std::vector<std::pair<const Transform*, int>> boneIndex_;
    // Scratch of Rebind: a clip block's binding, in-mask paths per bone, and each block's bones
    // (blockBones_[blockStart_[i] + path]).
    std::vector<int> blockBindings_, drives_, blockBones_;
    std::vector<std::size_t> blockStart_;
    std::vector<int> touched_, touchedFloats_, layerFloats_;
    std::vector<float> times_;    // sample times of the blended states
    std::vector<float> samples_;  // lanes of the blocks of the state being mixed
    std::uint64_t stamp_ = 0;
    std::uint64_t generation_ = 1;
};

}  // namespace engine::detail
