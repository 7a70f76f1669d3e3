#include "engine/render/culling_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Frustum FrustumPlanes(const glm::mat4& m) {
    // Gribb and Hartmann: sums and differences of the matrix's rows.
    auto row = [&m](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<glm::vec4, 6> raw = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum planes;
    for (std::size_t i = 0; i < 6; ++i) {
        glm::vec3 n(raw[i]);
        float len = glm::length(n);
        planes[i] = len > 0 ? CullPlane{n / len, raw[i].w / len, glm::abs(n / len)}
                            : CullPlane{glm::vec3(0), 1, glm::vec3(0)};
    }
    return planes;
}

namespace {

// Eight boxes side by side, as the sweep tests them: on processors with AVX in one instruction, otherwise
// in two. Neither contracts a multiply and an add into one, so both give the same answers.
constexpr std::size_t kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using LaneMask = std::int32_t __attribute__((vector_size(kLanes * sizeof(float))));
static_assert(CullingBoxes::kStep == kLanes && CullingBoxes::kBlock % kLanes == 0);

// Appends to `slots` from `found` the members `first`..`end` of `block` drawn on `mask` and not outside any
// of `planes` (the block lies inside the others); returns the new count. The sums run in the order
// glm::dot adds, so a box on a plane gets the answer a test of that box alone gives.
__attribute__((target_clones("avx", "default"))) std::size_t AppendMembersInside(
    const CullPlane* const* planes, std::size_t planeCount, const CullingBoxes::Members& block,
    std::uint32_t mask, std::size_t first, std::size_t end, std::uint32_t* slots, std::size_t found) {
    for (std::size_t group = 0; group < end - first; group += kLanes) {
        LaneMask layers;
        std::memcpy(&layers, block.layers + group, sizeof layers);
        LaneMask outside = (layers & static_cast<std::int32_t>(mask)) == 0;
        Lanes cx, cy, cz, ex, ey, ez;
        std::memcpy(&cx, block.values[0] + group, sizeof cx);
        std::memcpy(&cy, block.values[1] + group, sizeof cy);
        std::memcpy(&cz, block.values[2] + group, sizeof cz);
        std::memcpy(&ex, block.values[3] + group, sizeof ex);
        std::memcpy(&ey, block.values[4] + group, sizeof ey);
        std::memcpy(&ez, block.values[5] + group, sizeof ez);
        for (std::size_t k = 0; k < planeCount; ++k) {
            const CullPlane& p = *planes[k];
            const Lanes at = p.normal.x * cx + p.normal.y * cy + p.normal.z * cz + p.d;
            const Lanes reach = p.absNormal.x * ex + p.absNormal.y * ey + p.absNormal.z * ez;
            outside |= at + reach < 0.0f;
        }
        for (std::size_t lane = 0; lane < kLanes && first + group + lane < end; ++lane) {
            slots[found] = static_cast<std::uint32_t>(first + group + lane);
            found += outside[lane] == 0;
        }
    }
    return found;
}

// Where eight blocks lie: per block, outside the view, or the planes it reaches across (none: wholly
// inside). Decided with a little room to spare, as a block's box is kept by corners while the members are
// tested by centre and half size: a member on the block's face may round the other way. A member is only
// tested against the planes its block reaches across, as it lies inside all the others.
__attribute__((target_clones("avx", "default"))) void PlaceBlocks(const Frustum& planes,
                                                                  const CullingBoxes::Step& step,
                                                                  LaneMask& outside, LaneMask& across) {
    Lanes min[3], max[3];
    for (int axis = 0; axis < 3; ++axis) {
        std::memcpy(&min[axis], step.min[axis], sizeof(Lanes));
        std::memcpy(&max[axis], step.max[axis], sizeof(Lanes));
    }
    Lanes center[3], extents[3], far[3];
    for (int axis = 0; axis < 3; ++axis) {
        center[axis] = (min[axis] + max[axis]) * 0.5f;
        extents[axis] = (max[axis] - min[axis]) * 0.5f;
        far[axis] = (center[axis] < 0.0f ? -center[axis] : center[axis]) + extents[axis];
    }
    const Lanes scale = far[0] + far[1] + far[2] + 1.0f;
    outside = LaneMask{};
    across = LaneMask{};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const CullPlane& p = planes[i];
        const Lanes reach =
            p.absNormal.x * extents[0] + p.absNormal.y * extents[1] + p.absNormal.z * extents[2];
        const Lanes at = p.normal.x * center[0] + p.normal.y * center[1] + p.normal.z * center[2] + p.d;
        const Lanes room = 1e-5f * (scale + std::abs(p.d));
        across |= (at - reach > room) ? 0 : std::int32_t{1} << i;
        outside |= at + reach < -room;
    }
}

}  // namespace

void CullingBoxes::Add(const Bounds& box, std::uint32_t layerBit) {
    const std::size_t index = boxes_.size();
    boxes_.push_back(box);
    if (index % kBlock == 0) {
        Resize();
        Restart(index / kBlock, box);
    }
    members_[index / kBlock].layers[index % kBlock] = layerBit;
    Spread(index, box);
    Grow(index);
}

void CullingBoxes::Remove(std::size_t index) {
    const std::size_t last = boxes_.size() - 1;
    if (index != last) {
        boxes_[index] = boxes_[last];
        members_[index / kBlock].layers[index % kBlock] = members_[last / kBlock].layers[last % kBlock];
        Spread(index, boxes_[index]);
        Grow(index);
    }
    boxes_.pop_back();
    members_[last / kBlock].layers[last % kBlock] = 0;
    if (last % kBlock == 0) {
        steps_[last / kBlock / kStep].layers[last / kBlock % kStep] = 0;
        Resize();
    }
}

void CullingBoxes::Reserve(std::size_t boxes) {
    const std::size_t blocks = (boxes + kBlock - 1) / kBlock;
    boxes_.reserve(boxes);
    members_.reserve(blocks);
    steps_.reserve((blocks + kStep - 1) / kStep);
}

void CullingBoxes::Resize() {
    const std::size_t blocks = (boxes_.size() + kBlock - 1) / kBlock;
    members_.resize(blocks, Members{});
    steps_.resize((blocks + kStep - 1) / kStep, Step{});
}

void CullingBoxes::SetLayerBit(std::size_t index, std::uint32_t layerBit) {
    members_[index / kBlock].layers[index % kBlock] = layerBit;
    steps_[index / kBlock / kStep].layers[index / kBlock % kStep] |= layerBit;
}

void CullingBoxes::Restart(std::size_t block, const Bounds& box) {
    Step& step = steps_[block / kStep];
    const std::size_t lane = block % kStep;
    for (int axis = 0; axis < 3; ++axis) {
        step.min[axis][lane] = box.min()[axis];
        step.max[axis][lane] = box.max()[axis];
    }
    step.layers[lane] = 0;
}

void CullingBoxes::Tighten(std::size_t block) {
    const std::size_t first = block * kBlock, end = std::min(boxes_.size(), first + kBlock);
    Restart(block, boxes_[first]);
    for (std::size_t i = first; i < end; ++i) Grow(i);
}

void CullingBoxes::TightenSome() {
    const std::size_t blocks = members_.size();
    for (std::size_t k = 0; k < kTightenedPerCall && blocks > 0; ++k) {
        if (nextTightened_ >= blocks) nextTightened_ = 0;
        Tighten(nextTightened_);
        ++nextTightened_;
    }
}

void CullingBoxes::Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out) {
    const std::size_t count = boxes_.size(), blocks = members_.size();
    std::size_t found = out.size();
    for (std::size_t s = 0; s < steps_.size(); ++s) {
        const Step& step = steps_[s];
        bool drawn = false;
        for (std::uint32_t layers : step.layers) drawn = drawn || (layers & mask);
        if (!drawn) continue;
        LaneMask outside, across;
        PlaceBlocks(planes, step, outside, across);
        for (std::size_t lane = 0; lane < kStep && s * kStep + lane < blocks; ++lane) {
            if (!(step.layers[lane] & mask) || outside[lane]) continue;
            const std::size_t b = s * kStep + lane;
            const Members& block = members_[b];
            out.resize(found + kBlock);
            std::uint32_t* slots = out.data();
            const std::size_t first = b * kBlock, end = std::min(count, first + kBlock);
            if (across[lane] == 0) {
                for (std::size_t i = first; i < end; ++i) {
                    slots[found] = static_cast<std::uint32_t>(i);
                    found += (block.layers[i - first] & mask) != 0;
                }
                continue;
            }
            std::array<const CullPlane*, 6> crossed;
            std::size_t crossedCount = 0;
            for (std::size_t p = 0; p < planes.size(); ++p)
                if (across[lane] & (1 << p)) crossed[crossedCount++] = &planes[p];
            found = AppendMembersInside(crossed.data(), crossedCount, block, mask, first, end, slots, found);
        }
    }
    out.resize(found);
}

}  // namespace engine
