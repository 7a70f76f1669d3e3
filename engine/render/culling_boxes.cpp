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

// Four boxes side by side, as the sweep tests them.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));

inline Lanes Load(const std::vector<float>& values, std::size_t first) {
    Lanes lanes;
    std::memcpy(&lanes, values.data() + first, sizeof lanes);
    return lanes;
}

inline Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

// Where a block's box lies: outside the view, or the planes it reaches across (none: wholly inside).
// Decided with a little room to spare, as its box is kept by corners while the members are tested by
// centre and half size: a member on the block's face may round the other way. A member is only tested
// against the planes its block reaches across, as it lies inside all the others.
struct BlockSide {
    bool outside = false;
    std::uint8_t across = 0;  // a bit per plane
};

BlockSide SideOf(const Frustum& planes, const glm::vec3& min, const glm::vec3& max, std::uint8_t& hint) {
    const glm::vec3 center = (min + max) * 0.5f, extents = (max - min) * 0.5f;
    const glm::vec3 far = glm::abs(center) + extents;
    const float scale = far.x + far.y + far.z + 1.0f;
    BlockSide side;
    auto outside = [&](std::uint8_t i) {
        const CullPlane& p = planes[i];
        const float reach = glm::dot(p.absNormal, extents);
        const float at = glm::dot(p.normal, center) + p.d;
        const float room = 1e-5f * (scale + std::abs(p.d));
        if (!(at - reach > room)) side.across |= static_cast<std::uint8_t>(1u << i);
        return at + reach < -room;
    };
    if (outside(hint)) return {true, 0};
    for (std::uint8_t i = 0; i < planes.size(); ++i)
        if (i != hint && outside(i)) {
            hint = i;
            return {true, 0};
        }
    return side;
}

}  // namespace

void CullingBoxes::Add(const Bounds& box, std::uint32_t layerBit) {
    const std::size_t index = boxes_.size();
    if (index % kBlock == 0) {
        blocks_.push_back({box.min(), box.max(), layerBit, 0});
        Resize();
    }
    boxes_.push_back(box);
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
        blocks_.pop_back();
        Resize();
    }
}

void CullingBoxes::Resize() {
    const std::size_t places = blocks_.size() * kBlock;
    layerBits_.resize(places, 0);
    for (auto* axis : {&centers_, &extents_})
        for (std::vector<float>& values : *axis) values.resize(places, 0.0f);
}

void CullingBoxes::SetLayerBit(std::size_t index, std::uint32_t layerBit) {
    layerBits_[index] = layerBit;
    blocks_[index / kBlock].layers |= layerBit;
}

void CullingBoxes::Tighten(Block& block, std::size_t first) {
    const std::size_t end = std::min(boxes_.size(), first + kBlock);
    block.min = boxes_[first].min();
    block.max = boxes_[first].max();
    block.layers = 0;
    for (std::size_t i = first; i < end; ++i) {
        block.min = glm::min(block.min, boxes_[i].min());
        block.max = glm::max(block.max, boxes_[i].max());
        block.layers |= layerBits_[i];
    }
}

void CullingBoxes::TightenSome() {
    for (std::size_t k = 0; k < kTightenedPerCall && !blocks_.empty(); ++k) {
        if (nextTightened_ >= blocks_.size()) nextTightened_ = 0;
        Tighten(blocks_[nextTightened_], nextTightened_ * kBlock);
        ++nextTightened_;
    }
}

void CullingBoxes::Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out) {
    // Each plane's numbers four times over, made once for the whole sweep.
    struct PlaneLanes {
        Lanes nx, ny, nz, d, ax, ay, az;
    };
    std::array<PlaneLanes, 6> lanes;
    for (std::size_t p = 0; p < planes.size(); ++p) {
        const CullPlane& plane = planes[p];
        lanes[p] = {Splat(plane.normal.x),   Splat(plane.normal.y),    Splat(plane.normal.z),
                    Splat(plane.d),          Splat(plane.absNormal.x), Splat(plane.absNormal.y),
                    Splat(plane.absNormal.z)};
    }
    const auto maskBits = static_cast<std::int32_t>(mask);
    const LaneMask maskLanes = {maskBits, maskBits, maskBits, maskBits};
    const std::size_t count = boxes_.size();
    const std::uint32_t* bits = layerBits_.data();
    std::size_t found = out.size();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        if (!(block.layers & mask)) continue;
        const BlockSide side = SideOf(planes, block.min, block.max, block.hint);
        if (side.outside) continue;
        out.resize(found + kBlock);
        std::uint32_t* slots = out.data();
        const std::size_t first = b * kBlock, end = std::min(count, first + kBlock);
        if (side.across == 0) {
            for (std::size_t i = first; i < end; ++i) {
                slots[found] = static_cast<std::uint32_t>(i);
                found += (bits[i] & mask) != 0;
            }
            continue;
        }
        std::array<const PlaneLanes*, 6> across;
        std::size_t acrossCount = 0;
        for (std::size_t p = 0; p < planes.size(); ++p)
            if (side.across & (1u << p)) across[acrossCount++] = &lanes[p];
        // Four boxes at a time. The sums run in the order glm::dot adds, so a box on a plane gets the
        // answer a test of that box alone gives.
        for (std::size_t group = first; group < end; group += kLanes) {
            LaneMask layerBits;
            std::memcpy(&layerBits, bits + group, sizeof layerBits);
            LaneMask outside = (layerBits & maskLanes) == 0;
            const Lanes cx = Load(centers_[0], group), cy = Load(centers_[1], group),
                        cz = Load(centers_[2], group);
            const Lanes ex = Load(extents_[0], group), ey = Load(extents_[1], group),
                        ez = Load(extents_[2], group);
            for (std::size_t k = 0; k < acrossCount; ++k) {
                const PlaneLanes& l = *across[k];
                const Lanes at = l.nx * cx + l.ny * cy + l.nz * cz + l.d;
                const Lanes reach = l.ax * ex + l.ay * ey + l.az * ez;
                outside |= at + reach < Splat(0.0f);
            }
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                slots[found] = static_cast<std::uint32_t>(group + lane);
                found += outside[lane] == 0;
            }
        }
    }
    out.resize(found);
}

}  // namespace engine
