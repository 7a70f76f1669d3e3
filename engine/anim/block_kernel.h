#pragma once
// Internal: the kernel of MixBlock, written once for any vector width. block_mixing.cpp builds it
// four lanes wide for any processor and block_mixing_avx2.cpp eight wide for those with AVX2.
// Everything here has internal linkage, so each of them keeps its own build for its instruction set;
// include it after every other header.
#include <cstddef>
#include <cstdint>

#include "engine/anim/block_mixing.h"
#include "engine/anim/float4.h"
#include "engine/anim/track_packing.h"

namespace engine::detail {
namespace {  // one build per including file, see above

using Float8 = float __attribute__((vector_size(32)));
template <class V>
using IntsOf = decltype(V{} < V{});
template <class V>
constexpr std::size_t kWidthOf = sizeof(V) / sizeof(float);

constexpr BlockLanes kLaneTable[] = {
    {},               // Other
    {0, -1, -1, -1},  // Position
    {-1, 0, -1, 4},   // Rotation
    {0, 3, -1, 7},    // PositionRotation
    {0, 3, 7, 10},    // PositionRotationScale
};

constexpr BlockLanes LanesFor(TrackLayout layout) {
    return kLaneTable[static_cast<int>(layout)];
}

// The curves of a path of the layout: the flags lane follows them.
constexpr std::size_t CurvesFor(TrackLayout layout) {
    return static_cast<std::size_t>(LanesFor(layout).flags >= 0 ? LanesFor(layout).flags : 3);
}

template <class V>
inline V Load(const float* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
inline void Store(float* p, V v) {
    __builtin_memcpy(p, &v, sizeof v);
}

template <class V>
inline V Splat(float f) {
    V v;
    for (std::size_t i = 0; i < kWidthOf<V>; ++i) v[i] = f;
    return v;
}

// Keeps the lanes `mask` selects and zeroes the others.
template <class V>
inline V Keep(V v, IntsOf<V> mask) {
    return reinterpret_cast<V>(reinterpret_cast<IntsOf<V>>(v) & mask);
}

inline Float4 SquareRoot(Float4 v) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(v);
#else
    for (std::size_t i = 0; i < 4; ++i) v[i] = __builtin_sqrtf(v[i]);
    return v;
#endif
}

#if defined(__x86_64__)
// Only the AVX2 build calls it.
__attribute__((target("avx"))) inline Float8 SquareRoot(Float8 v) {
    return __builtin_ia32_sqrtps256(v);
}
#endif

constexpr std::size_t kWidth = BoneSums::kGroupWidth;
static_assert(kWidth == PackedBlock::kGroupWidth, "bone groups and path groups line up");

// Coefficients a, b, c, d of a lane lie kWidth floats apart.
template <class V>
inline V Horner(const float* c, V x) {
    return ((Load<V>(c) * x + Load<V>(c + kWidth)) * x + Load<V>(c + 2 * kWidth)) * x +
           Load<V>(c + 3 * kWidth);
}

// Unit quaternions from lanes x, y, z, w, exactly as one path at a time would make them; zeros, and
// `usable` clear, where one has no length or the lane is not in `lanes`.
template <class V>
inline void Normalize(const V* q, IntsOf<V> lanes, V* unit, IntsOf<V>& usable) {
    const V lengthSquared = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    usable = (lengthSquared > Splat<V>(1e-12f)) & lanes;
    const V inverse = Splat<V>(1.0f) / SquareRoot(lengthSquared);
    for (int k = 0; k < 4; ++k) unit[k] = Keep<V>(q[k] * inverse, usable);
}

// Three values and their weights. Lanes that are not live have value and share zeroed, so their
// bones get +0 added, which leaves every sum as it was (a sum that starts at +0 and only grows by
// addition is never -0).
template <class V>
inline void AddAxes(float* sums, BoneSums::Field value, BoneSums::Field weight, const V* lanes, V share,
                    IntsOf<V> live) {
    for (std::size_t k = 0; k < 3; ++k) {
        float* sum = sums + kWidth * (value + k);
        float* total = sums + kWidth * (weight + k);
        Store<V>(sum, Load<V>(sum) + share * Keep<V>(lanes[k], live));
        Store<V>(total, Load<V>(total) + share);
    }
}

// Keeps every contribution in one hemisphere so that the weighted sum does not cancel out; the dot
// product adds in glm's order (w, x, y, z).
template <class V>
inline void AddRotations(float* sums, const V* unit, V share) {
    float* rotation = sums + kWidth * BoneSums::kRotX;
    float* total = sums + kWidth * BoneSums::kRotWeight;
    V sum[4];
    for (std::size_t k = 0; k < 4; ++k) sum[k] = Load<V>(rotation + kWidth * k);
    const V dot = (sum[3] * unit[3] + sum[0] * unit[0]) + (sum[1] * unit[1] + sum[2] * unit[2]);
    const V zero = Splat<V>(0.0f);
    const IntsOf<V> flip =
        (Load<V>(total) > zero) & (dot < zero) & reinterpret_cast<IntsOf<V>>(Splat<V>(-0.0f));
    for (std::size_t k = 0; k < 4; ++k) {
        const V turned = reinterpret_cast<V>(reinterpret_cast<IntsOf<V>>(unit[k]) ^ flip);
        Store<V>(rotation + kWidth * k, sum[k] + turned * share);
    }
    Store<V>(total, Load<V>(total) + share);
}

// The paths of `real` lanes, sampled from their coefficients `c` and added into their bones' sums.
template <class V, TrackLayout kLayout>
[[gnu::always_inline]] inline void MixLanes(const float* c, float* sums, V x, V weight, IntsOf<V> real,
                                            bool overfull, bool countWeight) {
    constexpr BlockLanes lanes = LanesFor(kLayout);
    constexpr std::size_t curves = CurvesFor(kLayout);
    V v[curves];
    for (std::size_t k = 0; k < curves; ++k) v[k] = Horner<V>(c + 4 * kWidth * k, x);
    V share = weight * Load<V>(sums + kWidth * BoneSums::kRemaining);
    float* layerSum = sums + kWidth * BoneSums::kLayerSum;
    if (overfull) {
        const V one = Splat<V>(1.0f);
        const V layer = Load<V>(layerSum);
        share = share / (one < layer ? layer : one);
    }
    if (countWeight) Store<V>(layerSum, Load<V>(layerSum) + Keep<V>(weight, real));
    // As a path at a time: nothing for a share that is not above zero.
    const IntsOf<V> live = ~(share <= Splat<V>(0.0f)) & real;
    share = Keep<V>(share, live);
    if constexpr (lanes.position >= 0)
        AddAxes<V>(sums, BoneSums::kPosX, BoneSums::kPosWeightX, v + lanes.position, share, live);
    if constexpr (lanes.scale >= 0)
        AddAxes<V>(sums, BoneSums::kScaleX, BoneSums::kScaleWeightX, v + lanes.scale, share, live);
    if constexpr (lanes.rotation >= 0) {
        V unit[4];
        IntsOf<V> usable;
        Normalize<V>(v + lanes.rotation, live, unit, usable);
        AddRotations<V>(sums, unit, Keep<V>(share, usable));
    }
}

template <class V, TrackLayout kLayout>
void MixGroups(const BlockPass& pass) {
    constexpr std::size_t n = kWidthOf<V>;
    constexpr std::size_t curves = CurvesFor(kLayout);
    const V x = Splat<V>(pass.x);
    const V weight = Splat<V>(pass.weight);
    const auto paths = static_cast<std::int32_t>(pass.paths);
    IntsOf<V> index;
    for (std::size_t i = 0; i < n; ++i) index[i] = static_cast<std::int32_t>(i);
    const float* c = pass.coefficients;
    float* sums = pass.sums;
    for (std::size_t g = 0; g < pass.groups; ++g, c += 4 * kWidth * curves, sums += BoneSums::kGroupSize)
        for (std::size_t h = 0; h < kWidth; h += n) {
            const auto first = static_cast<std::int32_t>(g * kWidth + h);
            if (first >= paths) break;
            MixLanes<V, kLayout>(c + h, sums + h, x, weight, (index + first) < paths, pass.overfull,
                                 pass.countWeight);
        }
}

template <class V>
void RunBlockPass(const BlockPass& pass) {
    switch (pass.layout) {
        case TrackLayout::Position:
            return MixGroups<V, TrackLayout::Position>(pass);
        case TrackLayout::Rotation:
            return MixGroups<V, TrackLayout::Rotation>(pass);
        case TrackLayout::PositionRotation:
            return MixGroups<V, TrackLayout::PositionRotation>(pass);
        case TrackLayout::PositionRotationScale:
            return MixGroups<V, TrackLayout::PositionRotationScale>(pass);
        case TrackLayout::Other:
            break;
    }
}

}  // namespace
}  // namespace engine::detail
