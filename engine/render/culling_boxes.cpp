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

// Appends to `slots` from `found` the members `first`..`end` of a block (its values at `members`) drawn on
// `mask` and not outside any of `planes` (the block lies inside the others); returns the new count. The
// sums run in the order glm::dot adds, so a box on a plane gets the answer a test of that box alone gives.
__attribute__((target_clones("avx", "default"))) std::size_t AppendMembersInside(
    const CullPlane* const* planes, std::size_t planeCount, const float* members, const std::uint32_t* bits,
    std::uint32_t mask, std::size_t first, std::size_t end, std::uint32_t* slots, std::size_t found) {
    for (std::size_t group = first; group < end; group += kLanes) {
        const float* values = members + (group - first);
        LaneMask layers;
        std::memcpy(&layers, bits + group, sizeof layers);
        LaneMask outside = (layers & static_cast<std::int32_t>(mask)) == 0;
        Lanes cx, cy, cz, ex, ey, ez;
        std::memcpy(&cx, values, sizeof cx);
        std::memcpy(&cy, values + CullingBoxes::kBlock, sizeof cy);
        std::memcpy(&cz, values + 2 * CullingBoxes::kBlock, sizeof cz);
        std::memcpy(&ex, values + 3 * CullingBoxes::kBlock, sizeof ex);
        std::memcpy(&ey, values + 4 * CullingBoxes::kBlock, sizeof ey);
        std::memcpy(&ez, values + 5 * CullingBoxes::kBlock, sizeof ez);
        for (std::size_t k = 0; k < planeCount; ++k) {
            const CullPlane& p = *planes[k];
            const Lanes at = p.normal.x * cx + p.normal.y * cy + p.normal.z * cz + p.d;
            const Lanes reach = p.absNormal.x * ex + p.absNormal.y * ey + p.absNormal.z * ez;
            outside |= at + reach < 0.0f;
        }
        for (std::size_t lane = 0; lane < kLanes && group + lane < end; ++lane) {
            slots[found] = static_cast<std::uint32_t>(group + lane);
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
                                                                  const std::array<const float*, 6>& corners,
                                                                  std::size_t first, LaneMask& outside,
                                                                  LaneMask& across) {
    Lanes min[3], max[3];
    for (int axis = 0; axis < 3; ++axis) {
        std::memcpy(&min[axis], corners[axis] + first, sizeof(Lanes));
        std::memcpy(&max[axis], corners[3 + axis] + first, sizeof(Lanes));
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
        const std::size_t block = index / kBlock;
        for (int axis = 0; axis < 3; ++axis) {
            blockMin_[axis][block] = box.min()[axis];
            blockMax_[axis][block] = box.max()[axis];
        }
        blockLayers_[block] = 0;
    }
    layerBits_[index] = layerBit;
    Spread(index, box);
    Grow(index);
}

void CullingBoxes::Remove(std::size_t index) {
    const std::size_t last = boxes_.size() - 1;
    if (index != last) {
        boxes_[index] = boxes_[last];
        layerBits_[index] = layerBits_[last];
        Spread(index, boxes_[index]);
        Grow(index);
    }
    boxes_.pop_back();
    layerBits_[last] = 0;
    if (last % kBlock == 0) {
        blockLayers_[last / kBlock] = 0;
        Resize();
    }
}

void CullingBoxes::Resize() {
    // Whole sweep steps of blocks, zeros past the last: such blocks hold no layer.
    const std::size_t blocks = (this->blocks() + kLanes - 1) / kLanes * kLanes;
    for (auto* corners : {&blockMin_, &blockMax_})
        for (std::vector<float>& values : *corners) values.resize(blocks, 0.0f);
    blockLayers_.resize(blocks, 0);
    const std::size_t places = blocks * kBlock;
    layerBits_.resize(places, 0);
    members_.resize(blocks * kMemberValues, 0.0f);
}

void CullingBoxes::SetLayerBit(std::size_t index, std::uint32_t layerBit) {
    layerBits_[index] = layerBit;
    blockLayers_[index / kBlock] |= layerBit;
}

void CullingBoxes::Tighten(std::size_t block) {
    const std::size_t first = block * kBlock, end = std::min(boxes_.size(), first + kBlock);
    for (int axis = 0; axis < 3; ++axis) {
        blockMin_[axis][block] = boxes_[first].min()[axis];
        blockMax_[axis][block] = boxes_[first].max()[axis];
    }
    blockLayers_[block] = 0;
    for (std::size_t i = first; i < end; ++i) Grow(i);
}

void CullingBoxes::TightenSome() {
    const std::size_t blocks = this->blocks();
    for (std::size_t k = 0; k < kTightenedPerCall && blocks > 0; ++k) {
        if (nextTightened_ >= blocks) nextTightened_ = 0;
        Tighten(nextTightened_);
        ++nextTightened_;
    }
}

void CullingBoxes::Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out) {
    const std::array<const float*, 6> corners = {blockMin_[0].data(), blockMin_[1].data(),
                                                 blockMin_[2].data(), blockMax_[0].data(),
                                                 blockMax_[1].data(), blockMax_[2].data()};
    const std::size_t count = boxes_.size(), blocks = this->blocks();
    const std::uint32_t* bits = layerBits_.data();
    std::size_t found = out.size();
    for (std::size_t step = 0; step < blocks; step += kLanes) {
        bool drawn = false;
        for (std::size_t lane = 0; lane < kLanes; ++lane) drawn = drawn || (blockLayers_[step + lane] & mask);
        if (!drawn) continue;
        LaneMask outside, across;
        PlaceBlocks(planes, corners, step, outside, across);
        for (std::size_t lane = 0; lane < kLanes && step + lane < blocks; ++lane) {
            const std::size_t b = step + lane;
            if (!(blockLayers_[b] & mask) || outside[lane]) continue;
            out.resize(found + kBlock);
            std::uint32_t* slots = out.data();
            const std::size_t first = b * kBlock, end = std::min(count, first + kBlock);
            if (across[lane] == 0) {
                for (std::size_t i = first; i < end; ++i) {
                    slots[found] = static_cast<std::uint32_t>(i);
                    found += (bits[i] & mask) != 0;
                }
                continue;
            }
            std::array<const CullPlane*, 6> crossed;
            std::size_t crossedCount = 0;
            for (std::size_t p = 0; p < planes.size(); ++p)
                if (across[lane] & (1 << p)) crossed[crossedCount++] = &planes[p];
            found = AppendMembersInside(crossed.data(), crossedCount, members_.data() + b * kMemberValues,
                                        bits, mask, first, end, slots, found);
        }
    }
    out.resize(found);
}

}  // namespace engine
