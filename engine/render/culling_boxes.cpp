#include "engine/render/culling_boxes.h"

#include <algorithm>
#include <cmath>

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

inline bool OutsidePlane(const CullPlane& p, const Bounds& box) {
    const float reach = glm::dot(p.absNormal, box.extents);
    return glm::dot(p.normal, box.center) + p.d + reach < 0;
}

// `hint` is the plane that last put this box outside; it is asked first, as a box that stood outside the
// view last frame mostly still does, beyond the same plane.
bool BoxInside(const Frustum& planes, const Bounds& box, std::uint8_t& hint) {
    if (OutsidePlane(planes[hint], box)) return false;
    for (std::uint8_t i = 0; i < planes.size(); ++i)
        if (i != hint && OutsidePlane(planes[i], box)) {
            hint = i;
            return false;
        }
    return true;
}

enum class Side { Outside, Inside, Across };

// Where a block's box lies. Decided with a little room to spare, as its box is kept by corners while the
// members are tested by centre and half size: a member on the block's face may round the other way.
Side BlockSide(const Frustum& planes, const glm::vec3& min, const glm::vec3& max, std::uint8_t& hint) {
    const glm::vec3 center = (min + max) * 0.5f, extents = (max - min) * 0.5f;
    const glm::vec3 far = glm::abs(center) + extents;
    const float scale = far.x + far.y + far.z + 1.0f;
    bool inside = true;
    auto outside = [&](const CullPlane& p) {
        const float reach = glm::dot(p.absNormal, extents);
        const float at = glm::dot(p.normal, center) + p.d;
        const float room = 1e-5f * (scale + std::abs(p.d));
        inside = inside && at - reach > room;
        return at + reach < -room;
    };
    if (outside(planes[hint])) return Side::Outside;
    for (std::uint8_t i = 0; i < planes.size(); ++i)
        if (i != hint && outside(planes[i])) {
            hint = i;
            return Side::Outside;
        }
    return inside ? Side::Inside : Side::Across;
}

}  // namespace

void CullingBoxes::Add(const Bounds& box, std::uint32_t layerBit) {
    if (boxes_.size() % kBlock == 0) blocks_.push_back({box.min(), box.max(), layerBit, 0});
    boxes_.push_back(box);
    layerBits_.push_back(layerBit);
    hints_.push_back(0);
    Grow(boxes_.size() - 1);
}

void CullingBoxes::Remove(std::size_t index) {
    const std::size_t last = boxes_.size() - 1;
    if (index != last) {
        boxes_[index] = boxes_[last];
        layerBits_[index] = layerBits_[last];
        hints_[index] = hints_[last];
        Grow(index);
    }
    boxes_.pop_back();
    layerBits_.pop_back();
    hints_.pop_back();
    if (boxes_.size() % kBlock == 0) blocks_.pop_back();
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
    const std::size_t count = boxes_.size();
    const Bounds* boxes = boxes_.data();
    const std::uint32_t* bits = layerBits_.data();
    std::uint8_t* hints = hints_.data();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        if (!(block.layers & mask)) continue;
        const std::size_t first = b * kBlock, end = std::min(count, first + kBlock);
        switch (BlockSide(planes, block.min, block.max, block.hint)) {
            case Side::Outside:
                break;
            case Side::Inside:
                for (std::size_t i = first; i < end; ++i)
                    if (bits[i] & mask) out.push_back(static_cast<std::uint32_t>(i));
                break;
            case Side::Across:
                for (std::size_t i = first; i < end; ++i)
                    if ((bits[i] & mask) && BoxInside(planes, boxes[i], hints[i]))
                        out.push_back(static_cast<std::uint32_t>(i));
                break;
        }
    }
}

}  // namespace engine
