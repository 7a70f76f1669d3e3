#pragma once
// Internal: mixing whole packed blocks. The pose mixer keeps its per-bone sums for a frame in groups
// of eight bones, each value of the eight side by side, so that a block whose paths drive consecutive
// bones is sampled and added several bones at a time.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

struct PackedBlock;
enum class TrackLayout : std::uint8_t;

class BoneSums {
  public:
    enum Field : std::uint8_t {
        kPosX,
        kPosY,
        kPosZ,
        kPosWeightX,
        kPosWeightY,
        kPosWeightZ,
        kRotX,
        kRotY,
        kRotZ,
        kRotW,
        kRotWeight,
        kScaleX,
        kScaleY,
        kScaleZ,
        kScaleWeightX,
        kScaleWeightY,
        kScaleWeightZ,
        kRemaining,  // the weight the layers above left
        kLayerSum,   // the weights of the current layer
        kFieldCount
    };
    static constexpr std::size_t kGroupWidth = 8;  // bones per group, as paths per packed group
    static constexpr std::size_t kGroupSize = kGroupWidth * kFieldCount;

    // Storage for `bones` bones made now, so that fitting them later allocates nothing.
    void Reserve(std::size_t bones) { values_.reserve((bones + kGroupWidth - 1) / kGroupWidth * kGroupSize); }
    // Room for `bones` bones, keeping the values there are.
    void Fit(std::size_t bones) {
        values_.resize((bones + kGroupWidth - 1) / kGroupWidth * kGroupSize, 0.0f);
    }
    // Nothing summed yet and all the weight left: a bone's state when a frame first uses it.
    void Reset(std::size_t bone) {
        float* v = values_.data() + bone / kGroupWidth * kGroupSize + bone % kGroupWidth;
        ResetFields(v, std::make_index_sequence<kFieldCount>());
        v[kGroupWidth * kRemaining] = 1.0f;
    }
    // Adds `weight` to the layer sums of `count` bones from the start of group `firstGroup` on.
    void AddLayerWeight(std::size_t firstGroup, std::size_t count, float weight) {
        for (float* row = group(firstGroup) + kGroupWidth * kLayerSum; count > 0; row += kGroupSize) {
            const std::size_t n = count < kGroupWidth ? count : kGroupWidth;
            for (std::size_t i = 0; i < n; ++i) row[i] += weight;
            count -= n;
        }
    }
    std::size_t groups() const { return values_.size() / kGroupSize; }
    float& at(Field field, std::size_t bone) {
        return values_[bone / kGroupWidth * kGroupSize + kGroupWidth * field + bone % kGroupWidth];
    }
    // Group g's bones: the values of field f at group(g) + kGroupWidth * f.
    float* group(std::size_t g) { return values_.data() + g * kGroupSize; }

  private:
    template <std::size_t... kFields>
    static void ResetFields(float* v, std::index_sequence<kFields...>) {
        ((v[kGroupWidth * kFields] = 0.0f), ...);
    }

    std::vector<float> values_;
};

// Where a layout's values lie among a path's lanes; -1 for none. SampleBlock writes the rotation
// flags as lane `flags`, after the curves.
struct BlockLanes {
    int position = -1, rotation = -1, scale = -1, flags = -1;
};
BlockLanes LanesOf(TrackLayout layout);

// The end of a layer: every bone the layer drove (layer sum not zero) keeps what the layer left of its
// weight, and its layer sum goes back to zero. Returns how many of them the layer took fully, out of
// weight that was left.
std::size_t EndLayer(BoneSums& sums);

// The frame's pose from the sums, in place: each position and scale axis with weight becomes its
// weighted mean, and each rotation with weight and length becomes the unit quaternion of its sum, its
// weight then 1 (else 0).
void ResolveSums(BoneSums& sums);

// Floats SampleBlock writes per group of paths.
std::size_t SampledGroupSize(const PackedBlock& block);

// Samples every path of the block (see PackedBlock::SampleAll, with SampledGroupSize floats per
// group) and makes each rotation a unit quaternion; the flags lane holds 1 for a rotation that had a
// length and 0 for one that had none (and adds nothing).
void SampleBlock(const PackedBlock& block, float time, int& hint, float* out);

// Samples a block of the usual layout whose path p drives bone kGroupWidth * firstGroup + p, and
// adds each path at `weight` times the weight its bone has left; in an overfull layer also divided by
// the bone's layer sum when that is over 1. `countWeight` adds `weight` to the bones' layer sums as
// well. The bones must have been reset this frame and `time` lie inside the block.
void MixBlock(BoneSums& sums, const PackedBlock& block, float time, int& hint, std::size_t firstGroup,
              float weight, bool overfull, bool countWeight);

// One pass of MixBlock over a block in plain values, and the kernels that run it: four lanes wide on
// any processor, or eight wide where the processor has AVX2 (HasWideBlockKernel). Both give the same
// sums to the bit.
struct BlockPass {
    const float* coefficients = nullptr;  // of the segment being sampled
    float* sums = nullptr;                // the group of the block's first bone
    float x = 0.0f;                       // seconds into the segment
    float weight = 0.0f;
    std::uint32_t paths = 0, groups = 0;
    TrackLayout layout{};
    bool overfull = false, countWeight = false;
};
void RunBlockPassFourWide(const BlockPass& pass);
void RunBlockPassEightWide(const BlockPass& pass);
bool HasWideBlockKernel();

}  // namespace engine::detail
