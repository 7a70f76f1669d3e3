#pragma once
// The world boxes of the drawn renderers, by index, and the sweep that finds those a camera sees. Most
// boxes lie outside the view (parked chunks, coins waiting below the track), so boxes are grouped by index
// in blocks, each with a box around its members and the union of their layer bits: a block wholly outside
// the view, or on layers the camera does not draw, is passed over without reading its members, and every
// member of a block wholly inside is taken after its layer check alone. A block's box grows when a member
// moves out of it and is worked out tightly again in turn, a few blocks each frame, so members that moved
// away stop holding it open.
#include <algorithm>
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
    // Blocks worked out tightly again on each call to TightenSome.
    static constexpr std::size_t kTightenedPerCall = 4;
    // Blocks placed at once by the sweep.
    static constexpr std::size_t kStep = 8;

    std::size_t size() const { return boxes_.size(); }
    const Bounds& box(std::size_t index) const { return boxes_[index]; }
    std::uint32_t layerBit(std::size_t index) const {
        return members_[index / kBlock].layers[index % kBlock];
    }

    // Appends a box at the end.
    void Add(const Bounds& box, std::uint32_t layerBit);
    // Room for `boxes` boxes in all, so that adding up to as many allocates nothing.
    void Reserve(std::size_t boxes);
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

    // A block's boxes again, each block's centres' x, then y, z and its half sizes' x, y, z, and their
    // layer bits (none past the last box): the sweep tests several boxes at a time, without a branch that
    // guesses which box is in view, and finds a block's members side by side.
    struct Members {
        float values[6][kBlock];
        std::uint32_t layers[kBlock];
    };
    // The boxes of kStep blocks by corners and the unions of their members' layer bits, side by side.
    struct Step {
        float min[3][kStep];
        float max[3][kStep];
        std::uint32_t layers[kStep];
    };

  private:
    // The block of `index` takes in its box and layer.
    void Grow(std::size_t index) {
        const std::size_t block = index / kBlock, lane = block % kStep;
        Step& step = steps_[block / kStep];
        const Bounds& box = boxes_[index];
        const glm::vec3 min = box.min(), max = box.max();
        for (int axis = 0; axis < 3; ++axis) {
            step.min[axis][lane] = std::min(step.min[axis][lane], min[axis]);
            step.max[axis][lane] = std::max(step.max[axis][lane], max[axis]);
        }
        step.layers[lane] |= members_[block].layers[index % kBlock];
    }
    void Spread(std::size_t index, const Bounds& box) {
        Members& block = members_[index / kBlock];
        for (int axis = 0; axis < 3; ++axis) {
            block.values[axis][index % kBlock] = box.center[axis];
            block.values[3 + axis][index % kBlock] = box.extents[axis];
        }
    }
    // Starts the block's box at `box`, with no layer.
    void Restart(std::size_t block, const Bounds& box);
    void Tighten(std::size_t block);
    // Sizes the per-block arrays to the boxes.
    void Resize();

    // Few arrays: adding boxes past the most held so far allocates once for each.
    std::vector<Bounds> boxes_;
    std::vector<Members> members_;
    std::vector<Step> steps_;
    std::size_t nextTightened_ = 0;
};

}  // namespace engine
