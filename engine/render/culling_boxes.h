#pragma once
// The world boxes of the drawn renderers, by index, and the sweep that finds those a camera sees. Most
// boxes lie outside the view (parked chunks, coins waiting below the track, track laid behind the camera),
// so boxes are grouped by where they lie, in blocks of boxes within one cube of space, each block with a
// box around its members and the union of their layer bits: a block wholly outside the view, or on layers
// the camera does not draw, is passed over without reading its members, and every member of a block wholly
// inside is taken after its layer check alone. A block's box grows when a member moves out of it and is
// worked out tightly again in turn, a few blocks each frame, so members that moved away stop holding it
// open.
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
    // Boxes filed again on each call to TightenSome.
    static constexpr std::size_t kRefiledPerCall = 32;
    // Blocks placed at once by the sweep.
    static constexpr std::size_t kStep = 8;
    // The side of the cubes of space whose boxes share blocks, and how far past its cube a box may stray
    // before it is filed under another (a box on a face would change blocks at every small move).
    static constexpr float kCell = 256.0f;
    static constexpr float kStray = 64.0f;

    std::size_t size() const { return boxes_.size(); }
    const Bounds& box(std::size_t index) const { return boxes_[index]; }
    std::uint32_t layerBit(std::size_t index) const { return layers_[index]; }

    // Appends a box at the end.
    void Add(const Bounds& box, std::uint32_t layerBit);
    // Room for `boxes` boxes in all, so that adding up to as many allocates nothing.
    void Reserve(std::size_t boxes);
    // The last box takes `index`'s place.
    void Remove(std::size_t index);
    // A box moved out of its cube stays in its block, which grows to hold it, until TightenSome files it
    // under its new cube: a chunk laid far away opens many blocks, each a few lines of memory not read for
    // long, and a frame laying many chunks at once would wait on all of them.
    void Set(std::size_t index, const Bounds& box) {
        boxes_[index] = box;
        std::uint32_t& slot = slots_[index];
        const std::uint32_t at = slot & ~kStrayed;
        if (!(slot & kStrayed) && !AtHome(homes_[at / kBlock], box.center)) {
            slot |= kStrayed;
            strayed_.push_back(static_cast<std::uint32_t>(index));
        }
        Spread(at, box);
        Grow(at, box);
    }
    void SetLayerBit(std::size_t index, std::uint32_t layerBit);
    // The next few blocks, in turn, are shrunk to what their members hold now, and a few boxes moved out of
    // their cubes are filed under the cubes they are in.
    void TightenSome();

    // Appends to `out`, in increasing order, the index of every box inside `planes` (faces touching count)
    // whose layer bit is in `mask`.
    void Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out);

    // A block's boxes again, each block's centres' x, then y, z and its half sizes' x, y, z, their layer
    // bits (none past the last member) and their indices: the sweep tests several boxes at a time, without
    // a branch that guesses which box is in view, and finds a block's members side by side.
    struct Members {
        float values[6][kBlock];
        std::uint32_t layers[kBlock];
        std::uint32_t boxes[kBlock];
    };
    // The boxes of kStep blocks by corners and the unions of their members' layer bits, side by side.
    struct Step {
        float min[3][kStep];
        float max[3][kStep];
        std::uint32_t layers[kStep];
    };

  private:
    using Cell = std::array<std::int32_t, 3>;
    // The cube a block files boxes of, where its boxes' centres may lie, its member count and the next
    // block of the same cube (-1: none). Every block of a cube but its first is full: new members go to
    // the first, and a member leaving another block is replaced from the first.
    struct Home {
        Cell cell;
        float low[3];
        float high[3];
        std::uint32_t count;
        std::int32_t next;
    };
    static bool AtHome(const Home& home, const glm::vec3& center) {
        // Written so that a centre that is not a number stays where it is.
        bool away = false;
        for (int axis = 0; axis < 3; ++axis)
            away = away || center[axis] < home.low[axis] || center[axis] >= home.high[axis];
        return !away;
    }
    static Cell CellOf(const glm::vec3& center);
    // The block at `slot` takes in `box`, of the member there.
    void Grow(std::uint32_t slot, const Bounds& box) {
        const std::size_t block = slot / kBlock, lane = block % kStep;
        Step& step = steps_[block / kStep];
        const glm::vec3 min = box.min(), max = box.max();
        for (int axis = 0; axis < 3; ++axis) {
            step.min[axis][lane] = std::min(step.min[axis][lane], min[axis]);
            step.max[axis][lane] = std::max(step.max[axis][lane], max[axis]);
        }
        step.layers[lane] |= members_[block].layers[slot % kBlock];
    }
    void Spread(std::uint32_t slot, const Bounds& box) {
        Members& block = members_[slot / kBlock];
        for (int axis = 0; axis < 3; ++axis) {
            block.values[axis][slot % kBlock] = box.center[axis];
            block.values[3 + axis][slot % kBlock] = box.extents[axis];
        }
    }
    // Files the box under the first block of its centre's cube, opening a block when that one is full.
    void File(std::size_t index);
    // Takes the box out of its block, and files it again by where it is now.
    void Refile(std::size_t index) {
        Unfile(slots_[index] & ~kStrayed);
        File(index);
    }
    // Empties `slot`, refilled from the first block of its cube; a first block left empty is freed.
    void Unfile(std::uint32_t slot);
    // The first block of `cell`, -1 for none: looked up in cells_ unless the cube was filed into or out of
    // last (a chunk's boxes placed one after another come from one cube and go to another).
    std::int32_t FirstBlock(const Cell& cell) const;
    // `block` is the first of `cell` now, kept as the last cube filed into (side 0) or out of (side 1).
    void FirstIs(const Cell& cell, std::int32_t block, std::size_t side);
    // The place in cells_ of `cell`'s first block, or of the empty place it would take.
    std::size_t Find(const Cell& cell) const;
    void Forget(std::size_t place);
    // Room in cells_ for one more cube.
    void MakeRoomForCell();
    // The cube table again with `places` places (a power of two).
    void RehashCells(std::size_t places);
    std::int32_t OpenBlock(const Cell& cell, const Bounds& first);
    void AddFreeBlocks(std::size_t blocks);
    std::size_t LowestFree() const;
    // Starts the block's box at `box`, with no layer.
    void Restart(std::size_t block, const Bounds& box);
    void Tighten(std::size_t block);

    // By index: a box, its layer bit and its place among the blocks (block * kBlock + lane).
    std::vector<Bounds> boxes_;
    std::vector<std::uint32_t> layers_;
    std::vector<std::uint32_t> slots_;
    static constexpr std::uint32_t kStrayed = 1u << 31;  // in slots_: out of its cube, in strayed_
    // Boxes to file again, the last first; some no longer strayed, or renamed (their new index follows).
    std::vector<std::uint32_t> strayed_;
    // By block.
    std::vector<Members> members_;
    std::vector<Step> steps_;
    std::vector<Home> homes_;
    std::vector<std::uint64_t> freeBits_;  // a bit per block not in use
    std::size_t usedBlocks_ = 0;           // past the highest block ever opened
    // The first block of each cube holding boxes, by a hash of the cube, probed in turn; -1: empty place.
    std::vector<std::int32_t> cells_;
    std::size_t cellCount_ = 0;
    struct Recent {
        Cell cell;
        std::int32_t block = -1;
    };
    std::array<Recent, 2> recent_{};
    // The sweep's finds, a bit per index: read out in order once all blocks are swept.
    std::vector<std::uint64_t> found_;
    std::size_t nextTightened_ = 0;
};

}  // namespace engine
