#pragma once
// The world boxes of the drawn renderers, by index, and the sweep that finds those a camera sees. Most
// boxes lie outside the view (parked chunks, coins waiting below the track), so boxes are grouped by index
// in blocks, each with a box around its members and the union of their layer bits: a block wholly outside
// the view, or on layers the camera does not draw, is passed over without reading its members, and every
// member of a block wholly inside is taken after its layer check alone. A block's box grows when a member
// moves out of it and is worked out tightly again in turn, a few blocks each frame, so members that moved
// away stop holding it open.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/util/bounds.h"

namespace engine {

struct CullPlane {
    glm::vec3 normal;
    float d;
    glm::vec3 absNormal;  // how far a box's extents reach along the normal
};
using Frustum = std::array<CullPlane, 6>;

// The six planes of clip space of `viewProjection`, pointing inwards.
Frustum FrustumPlanes(const glm::mat4& viewProjection);

class CullingBoxes {
  public:
    static constexpr std::size_t kBlock = 16;
    static constexpr std::size_t kLanes = 4;
    // Blocks worked out tightly again on each call to TightenSome.
    static constexpr std::size_t kTightenedPerCall = 4;

    std::size_t size() const { return boxes_.size(); }
    const Bounds& box(std::size_t index) const { return boxes_[index]; }
    std::uint32_t layerBit(std::size_t index) const { return layerBits_[index]; }

    // Appends a box at the end.
    void Add(const Bounds& box, std::uint32_t layerBit);
    // The last box takes `index`'s place.
    void Remove(std::size_t index);
    void Set(std::size_t index, const Bounds& box) {
        boxes_[index] = box;
        Spread(index, box);
        Grow(index);
    }
    void SetLayerBit(std::size_t index, std::uint32_t layerBit);
    // The next few blocks, in turn, are shrunk to what their members hold now.
    void TightenSome();

    // Appends to `out`, in increasing order, the index of every box inside `planes` (faces touching count)
    // whose layer bit is in `mask`.
    void Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out);

  private:
    struct Block {
        glm::vec3 min;
        glm::vec3 max;
        std::uint32_t layers = 0;
        std::uint8_t hint = 0;  // the plane that last put the block outside
    };
    // The block of `index` takes in its box and layer.
    void Grow(std::size_t index) {
        Block& block = blocks_[index / kBlock];
        const Bounds& box = boxes_[index];
        block.min = glm::min(block.min, box.min());
        block.max = glm::max(block.max, box.max());
        block.layers |= layerBits_[index];
    }
    void Tighten(Block& block, std::size_t first);
    // Sizes the per-place arrays to the blocks.
    void Resize();
    void Spread(std::size_t index, const Bounds& box) {
        centers_[0][index] = box.center.x;
        centers_[1][index] = box.center.y;
        centers_[2][index] = box.center.z;
        extents_[0][index] = box.extents.x;
        extents_[1][index] = box.extents.y;
        extents_[2][index] = box.extents.z;
    }

    std::vector<Bounds> boxes_;
    // The arrays below are a whole number of blocks long, the places past the last box holding no layer.
    std::vector<std::uint32_t> layerBits_;
    // The boxes again, one array per coordinate: the sweep tests four boxes at a time, without a branch
    // that guesses which box is in view.
    std::array<std::vector<float>, 3> centers_;
    std::array<std::vector<float>, 3> extents_;
    std::vector<Block> blocks_;
    std::size_t nextTightened_ = 0;
};

}  // namespace engine
