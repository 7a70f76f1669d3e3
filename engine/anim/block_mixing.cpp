/*
 * Mixes packed blocks of animation paths into per-bone sums, several lanes at a time, and turns
 * those sums into a pose. Within a layer, MixBlock adds blocks at a share of the weight each bone
 * has left; EndLayer then shrinks that weight and clears the layer sums for the next layer.
 * ResolveSums runs after the last layer and divides the totals out. SampleBlock stands apart: it
 * writes one block's values to the caller's buffer and touches no sums.
 */
#include "engine/anim/block_mixing.h"

#include <utility>

#include "engine/anim/block_kernel.h"
#include "engine/anim/track_packing.h"

namespace engine::detail {

std::size_t EndLayer(BoneSums& sums) {
    using V = Float4;
    const V zero = Splat<V>(0.0f);
    const V one = Splat<V>(1.0f);
    std::size_t covered = 0;
    for (std::size_t g = 0; g < sums.groups(); ++g)
        for (std::size_t h = 0; h < kWidth; h += 4) {
            float* bones = sums.group(g) + h;
            float* layerSum = bones + kWidth * BoneSums::kLayerSum;
            float* remaining = bones + kWidth * BoneSums::kRemaining;
            const V layer = Load<V>(layerSum);
            const V left = Load<V>(remaining);
            const IntsOf<V> drove = layer != zero;
            // A bone with nothing left was already taken by earlier layers, so it is not counted
            // again.
            const IntsOf<V> took = drove & (left > zero) & (layer >= one);
            // A true lane is -1 (all bits set), so masking with 1 counts it once.
            for (std::size_t i = 0; i < 4; ++i) covered += static_cast<std::size_t>(took[i] & 1);
            // A layer sum of 0.25 turns 0.8 left into 0.6; a sum of 1.5 is capped at 1 and leaves
            // 0, not a negative weight.
            Store<V>(remaining, drove ? left * (one - (layer < one ? layer : one)) : left);
            Store<V>(layerSum, zero);
        }
    return covered;
}

// Run it once per frame: position and scale weights stay in place, so a second call would divide
// the means by them again.
void ResolveSums(BoneSums& sums) {
    using V = Float4;
    const V zero = Splat<V>(0.0f);
    for (std::size_t g = 0; g < sums.groups(); ++g)
        for (std::size_t h = 0; h < kWidth; h += 4) {
            float* bones = sums.group(g) + h;
            auto field = [bones](BoneSums::Field f) { return bones + kWidth * f; };
            for (std::size_t a = 0; a < 3; ++a) {
                for (const auto& [value, weight] : {std::pair{BoneSums::kPosX, BoneSums::kPosWeightX},
                                                    std::pair{BoneSums::kScaleX, BoneSums::kScaleWeightX}}) {
                    float* sum = field(static_cast<BoneSums::Field>(value + a));
                    const V total = Load<V>(field(static_cast<BoneSums::Field>(weight + a)));
                    const V s = Load<V>(sum);
                    // Values 2 at weight 0.5 and 5 at 0.25 sum to 2.25 over 0.75, which gives 3.
                    // An axis without weight keeps its sum, so no division by zero gets through.
                    Store<V>(sum, total > zero ? s / total : s);
                }
            }
            V q[4];
            for (std::size_t k = 0; k < 4; ++k)
                q[k] = Load<V>(field(static_cast<BoneSums::Field>(BoneSums::kRotX + k)));
            // glm::length of the quaternion: the square root of its dot product, added w, x, y, z.
            const V length = SquareRoot((q[3] * q[3] + q[0] * q[0]) + (q[1] * q[1] + q[2] * q[2]));
            // Rotations can nearly cancel out; such a sum stays undivided and gets weight 0 below.
            const IntsOf<V> usable =
                (Load<V>(field(BoneSums::kRotWeight)) > zero) & (length > Splat<V>(1e-6f));
            for (std::size_t k = 0; k < 4; ++k)
                Store<V>(field(static_cast<BoneSums::Field>(BoneSums::kRotX + k)),
                         usable ? q[k] / length : q[k]);
            Store<V>(field(BoneSums::kRotWeight), Keep<V>(Splat<V>(1.0f), usable));
        }
}

BlockLanes LanesOf(TrackLayout layout) {
    return LanesFor(layout);
}

std::size_t SampledGroupSize(const PackedBlock& block) {
    return kWidth * (block.count + 1u);
}

void SampleBlock(const PackedBlock& block, float time, int& hint, float* out) {
    const std::size_t size = SampledGroupSize(block);
    block.SampleAll(time, hint, out, size);
    const BlockLanes lanes = LanesFor(block.layout);
    if (lanes.rotation < 0) return;
    for (std::size_t g = 0; g < block.groups; ++g, out += size)
        for (std::size_t h = 0; h < kWidth; h += 4) {
            float* q = out + kWidth * static_cast<std::size_t>(lanes.rotation) + h;
            Float4 v[4], unit[4];
            for (std::size_t k = 0; k < 4; ++k) v[k] = Load<Float4>(q + kWidth * k);
            IntsOf<Float4> usable;
            // The mask selects all lanes, even those past the last path; a lane without length
            // comes out as zeros with flag 0.
            Normalize<Float4>(v, ~IntsOf<Float4>{}, unit, usable);
            for (std::size_t k = 0; k < 4; ++k) Store<Float4>(q + kWidth * k, unit[k]);
            Store<Float4>(out + kWidth * static_cast<std::size_t>(lanes.flags) + h,
                          Keep<Float4>(Splat<Float4>(1.0f), usable));
        }
}

void RunBlockPassFourWide(const BlockPass& pass) {
    RunBlockPass<Float4>(pass);
}

bool HasWideBlockKernel() {
#if defined(__x86_64__)
    static const bool avx2 = [] {
        // Needed in case this first runs during static initialisation, before the runtime has
        // filled in the processor data.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

void MixBlock(BoneSums& sums, const PackedBlock& block, float time, int& hint, std::size_t firstGroup,
              float weight, bool overfull, bool countWeight) {
    const int segment = block.Segment(time, hint);
    BlockPass pass;
    pass.coefficients = block.coefficients.data() + static_cast<std::size_t>(segment) * block.segmentSize();
    pass.sums = sums.group(firstGroup);
    // The segment's polynomials count from its own start: at time 0.6 in a segment that starts at
    // 0.5, x is 0.1.
    pass.x = time - block.times[static_cast<std::size_t>(segment)];
    pass.weight = weight;
    pass.paths = block.paths;
    pass.groups = block.groups;
    pass.layout = block.layout;
    // An overfull pass divides by the layer sums as they stood before it, so the layer's weights
    // must already be in them (see AddLayerWeight).
    pass.overfull = overfull;
    pass.countWeight = countWeight;
    if (HasWideBlockKernel())
        RunBlockPassEightWide(pass);
    else
        RunBlockPassFourWide(pass);
}

}  // namespace engine::detail
