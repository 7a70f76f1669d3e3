/*
 * Finds the boxes that a view frustum touches. Space is cut into cubes; each box is filed by its
 * centre into a block of its cube, and a hash table leads from a cube to the first of its blocks,
 * with the others chained behind it. Sweep tests whole blocks first, eight at a time, and then
 * single members against the planes their block crosses. A block's box may be looser than its
 * members but must not be tighter, or boxes would go missing. TightenSome tightens a few blocks
 * per call and refiles boxes that strayed from their cube.
 */
#include "engine/render/culling_boxes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

// Expects clip space with z from -w to w. A point p is inside a plane when dot(normal, p) + d >=
// 0, and as the normals have unit length that sum is a distance in world units, which the sweep's
// rounding margin counts on.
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
// PlaceBlocks loads a whole Step as one vector per field, and MarkMembersInside reads up to the
// next multiple of eight, which stays in the block only because kBlock is such a multiple.
static_assert(CullingBoxes::kStep == kLanes && CullingBoxes::kBlock % kLanes == 0);

// Marks in `found` the first `count` members of `block` drawn on `mask` and not outside any of `planes`
// (the block lies inside the others). The sums run in the order glm::dot adds, so a box on a plane gets
// the answer a test of that box alone gives.
__attribute__((target_clones("avx", "default"))) void MarkMembersInside(const CullPlane* const* planes,
                                                                        std::size_t planeCount,
                                                                        const CullingBoxes::Members& block,
                                                                        std::uint32_t mask, std::size_t count,
                                                                        std::uint64_t* found) {
    for (std::size_t group = 0; group < count; group += kLanes) {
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
            // This is the centre's distance from the plane; `reach` is how far the box extends
            // towards it. For the plane x >= 10, a box at x = 8 with half size 3 gives -2 + 3 = 1
            // and stays; with half size 1 it gives -1 and is out. A sum that is not a number
            // compares false, so that box stays in.
            const Lanes at = p.normal.x * cx + p.normal.y * cy + p.normal.z * cz + p.d;
            const Lanes reach = p.absNormal.x * ex + p.absNormal.y * ey + p.absNormal.z * ez;
            outside |= at + reach < 0.0f;
        }
        // Lanes past the last member are on no layer: they mark nothing.
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const std::uint32_t index = block.boxes[group + lane];
            found[index / 64] |= std::uint64_t{outside[lane] == 0} << (index % 64);
        }
    }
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
        // For scale 316 and a plane at d = -84 the margin is 1e-5 * 401 = 0.004. Within the margin
        // a block counts as crossing, which costs tests of its members but loses none.
        const Lanes room = 1e-5f * (scale + std::abs(p.d));
        across |= (at - reach > room) ? 0 : std::int32_t{1} << i;
        outside |= at + reach < -room;
    }
}

}  // namespace

CullingBoxes::Cell CullingBoxes::CellOf(const glm::vec3& center) {
    // Far out, or not a number: the outermost cube, which reaches on without end.
    constexpr float kLimit = 1 << 20;
    Cell cell;
    for (int axis = 0; axis < 3; ++axis) {
        const float at = std::floor(center[axis] / kCell);
        cell[static_cast<std::size_t>(axis)] =
            static_cast<std::int32_t>(at > -kLimit ? (at < kLimit ? at : kLimit) : -kLimit);
    }
    return cell;
}

// Linear probing: gives the place of the cube, or the empty place where it would go. The mask
// needs a power of two as size, and without an empty place the search for an absent cube would not
// end. Callers must rule out a table of size 0 first.
std::size_t CullingBoxes::Find(const Cell& cell) const {
    const std::size_t mask = cells_.size() - 1;
    std::uint64_t hash = static_cast<std::uint32_t>(cell[0]) * 0x9e3779b97f4a7c15ull;
    hash = (hash ^ static_cast<std::uint32_t>(cell[1])) * 0xc2b2ae3d27d4eb4full;
    hash = (hash ^ static_cast<std::uint32_t>(cell[2])) * 0x165667b19e3779f9ull;
    for (std::size_t place = (hash >> 32) & mask;; place = (place + 1) & mask) {
        const std::int32_t block = cells_[place];
        if (block < 0 || homes_[static_cast<std::size_t>(block)].cell == cell) return place;
    }
}

void CullingBoxes::Forget(std::size_t place) {
    // Later cubes of the same run of places move back, so that none is cut off from its hash's place.
    const std::size_t mask = cells_.size() - 1;
    cells_[place] = -1;
    --cellCount_;
    // Each is taken out and looked up again. With cubes at places 5, 6 and 7 whose hashes ask for
    // 5, 5 and 7, clearing 5 moves the second to 5 and leaves the third at 7. Otherwise Find would
    // stop at the gap and miss the second.
    for (std::size_t next = (place + 1) & mask; cells_[next] >= 0; next = (next + 1) & mask) {
        const std::int32_t block = cells_[next];
        cells_[next] = -1;
        cells_[Find(homes_[static_cast<std::size_t>(block)].cell)] = block;
    }
}

void CullingBoxes::MakeRoomForCell() {
    // Keeps the table at most half full: 64 places hold 32 cubes, and the 33rd doubles them.
    // Places found before a rehash no longer hold.
    if ((cellCount_ + 1) * 2 <= cells_.size()) return;
    RehashCells(std::max<std::size_t>(64, cells_.size() * 2));
}

void CullingBoxes::RehashCells(std::size_t places) {
    std::vector<std::int32_t> old = std::move(cells_);
    cells_.assign(places, -1);
    for (std::int32_t block : old)
        if (block >= 0) cells_[Find(homes_[static_cast<std::size_t>(block)].cell)] = block;
}

void CullingBoxes::AddFreeBlocks(std::size_t blocks) {
    const std::size_t first = members_.size();
    members_.resize(first + blocks);
    homes_.resize(first + blocks);
    steps_.resize((members_.size() + kStep - 1) / kStep);
    freeBits_.resize((members_.size() + 63) / 64);
    for (std::size_t block = first; block < members_.size(); ++block)
        freeBits_[block / 64] |= std::uint64_t{1} << (block % 64);
}

std::size_t CullingBoxes::LowestFree() const {
    for (std::size_t word = 0; word < freeBits_.size(); ++word)
        if (freeBits_[word]) return word * 64 + static_cast<std::size_t>(std::countr_zero(freeBits_[word]));
    return members_.size();
}

std::int32_t CullingBoxes::OpenBlock(const Cell& cell, const Bounds& first) {
    // The lowest free block: the sweep reads blocks up to the highest in use.
    const std::size_t lowest = LowestFree();
    if (lowest == members_.size()) AddFreeBlocks(1);
    const auto block = static_cast<std::int32_t>(lowest);
    freeBits_[lowest / 64] &= ~(std::uint64_t{1} << (lowest % 64));
    usedBlocks_ = std::max(usedBlocks_, lowest + 1);
    // The next to open is asked for now: free blocks lie untouched for long, and a chunk filed in opens
    // several in a row.
    if (const std::size_t next = LowestFree(); next < members_.size()) {
        __builtin_prefetch(&homes_[next], 1);
        const char* members = reinterpret_cast<const char*>(&members_[next]);
        for (std::size_t at = 0; at < sizeof(Members); at += 64) __builtin_prefetch(members + at, 1);
        const Step& step = steps_[next / kStep];
        for (int axis = 0; axis < 3; ++axis) {
            __builtin_prefetch(&step.min[axis][next % kStep], 1);
            __builtin_prefetch(&step.max[axis][next % kStep], 1);
        }
        __builtin_prefetch(&step.layers[next % kStep], 1);
    }
    Home& home = homes_[static_cast<std::size_t>(block)];
    home.cell = cell;
    constexpr float kLimit = 1 << 20, kEndless = std::numeric_limits<float>::infinity();
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto at = static_cast<float>(cell[axis]);
        // The home range reaches kStray past the cube on each side, so a box moving to and fro
        // across a face need not change blocks each time. The outermost cubes have no outer end,
        // as CellOf sends everything beyond them there.
        home.low[axis] = at <= -kLimit ? -kEndless : at * kCell - kStray;
        home.high[axis] = at >= kLimit ? kEndless : (at + 1) * kCell + kStray;
    }
    home.count = 0;
    home.next = -1;
    Restart(static_cast<std::size_t>(block), first);
    return block;
}

std::int32_t CullingBoxes::FirstBlock(const Cell& cell) const {
    // The recent cubes answer without hashing, so a change of a cube's first block must go through
    // FirstIs, or a stale block comes back here.
    for (const Recent& recent : recent_)
        if (recent.block >= 0 && recent.cell == cell) return recent.block;
    return cells_.empty() ? -1 : cells_[Find(cell)];
}

// Drops the cube from the recent entries before setting one, so that no two disagree; a negative
// block only drops it. Filing writes side 0 and unfiling side 1, so moving boxes from one cube to
// another keeps both at hand.
void CullingBoxes::FirstIs(const Cell& cell, std::int32_t block, std::size_t side) {
    for (Recent& recent : recent_)
        if (recent.cell == cell) recent.block = -1;
    if (block >= 0) recent_[side] = {cell, block};
}

void CullingBoxes::File(std::size_t index) {
    const Bounds& box = boxes_[index];
    const Cell cell = CellOf(box.center);
    std::int32_t block = FirstBlock(cell);
    // Only the first block of a cube can have room. When it is full, a new one goes in front of
    // it, so finding a slot never walks the chain.
    if (block < 0 || homes_[static_cast<std::size_t>(block)].count == kBlock) {
        MakeRoomForCell();
        const std::size_t place = Find(cell);
        const std::int32_t opened = OpenBlock(cell, box);
        homes_[static_cast<std::size_t>(opened)].next = block;
        if (block < 0) ++cellCount_;
        cells_[place] = block = opened;
    }
    FirstIs(cell, block, 0);
    // Taken only now, as OpenBlock may have enlarged homes_ and members_ and so moved their
    // elements.
    Home& home = homes_[static_cast<std::size_t>(block)];
    const auto slot = static_cast<std::uint32_t>(static_cast<std::size_t>(block) * kBlock + home.count++);
    Members& members = members_[static_cast<std::size_t>(block)];
    members.layers[slot % kBlock] = layers_[index];
    members.boxes[slot % kBlock] = static_cast<std::uint32_t>(index);
    slots_[index] = slot;
    Spread(slot, box);
    Grow(slot, box);
}

// `slot` must come without kStrayed. The hole is filled with the last member of the cube's first
// block, so the blocks behind it stay full. Taking lane 2 out of a first block that holds 6 moves
// its lane 5 there and leaves 5 members.
void CullingBoxes::Unfile(std::uint32_t slot) {
    const std::size_t block = slot / kBlock, lane = slot % kBlock;
    const Cell cell = homes_[block].cell;
    const auto first = static_cast<std::size_t>(FirstBlock(cell));
    Home& firstHome = homes_[first];
    const std::size_t last = --firstHome.count;
    Members& from = members_[first];
    if (first != block || last != lane) {
        Members& to = members_[block];
        for (int value = 0; value < 6; ++value) to.values[value][lane] = from.values[value][last];
        to.layers[lane] = from.layers[last];
        to.boxes[lane] = from.boxes[last];
        slots_[to.boxes[lane]] = slot | (slots_[to.boxes[lane]] & kStrayed);
        // The moved member may lie outside the box of the block it enters, so that box has to
        // grow.
        Grow(slot, boxes_[to.boxes[lane]]);
    }
    // Unused lanes must be on no layer, as the sweep tests lanes in eights and would otherwise
    // mark box 0 for them.
    for (int value = 0; value < 6; ++value) from.values[value][last] = 0.0f;
    from.layers[last] = 0;
    from.boxes[last] = 0;
    if (firstHome.count > 0) {
        FirstIs(cell, static_cast<std::int32_t>(first), 1);
        return;
    }
    steps_[first / kStep].layers[first % kStep] = 0;
    const std::size_t place = Find(cell);
    if (firstHome.next >= 0)
        cells_[place] = firstHome.next;
    else
        Forget(place);
    FirstIs(cell, firstHome.next, 1);
    freeBits_[first / 64] |= std::uint64_t{1} << (first % 64);
    // Blocks freed earlier are dropped too: with 0, 1 and 2 in use, freeing 1 leaves usedBlocks_
    // at 3, and freeing 2 then takes it to 1.
    while (usedBlocks_ > 0 && (freeBits_[(usedBlocks_ - 1) / 64] >> ((usedBlocks_ - 1) % 64) & 1))
        --usedBlocks_;
}

void CullingBoxes::Add(const Bounds& box, std::uint32_t layerBit) {
    const std::size_t index = boxes_.size();
    boxes_.push_back(box);
    layers_.push_back(layerBit);
    slots_.push_back(0);
    if (found_.size() * 64 < boxes_.size()) found_.push_back(0);
    File(index);
}

// The last box takes over the index of the removed one: with 10 boxes, removing 3 turns box 9 into
// box 3, and whoever holds index 9 must follow.
void CullingBoxes::Remove(std::size_t index) {
    const std::size_t last = boxes_.size() - 1;
    Unfile(slots_[index] & ~kStrayed);
    if (index != last) {
        boxes_[index] = boxes_[last];
        layers_[index] = layers_[last];
        // Read after Unfile, which may have moved the last box to another slot.
        const std::uint32_t slot = slots_[index] = slots_[last];
        members_[(slot & ~kStrayed) / kBlock].boxes[slot % kBlock] = static_cast<std::uint32_t>(index);
        // The entry made earlier still names the old index, so the box needs a new one to be
        // found.
        if (slot & kStrayed) strayed_.push_back(static_cast<std::uint32_t>(index));
    }
    boxes_.pop_back();
    layers_.pop_back();
    slots_.pop_back();
}

void CullingBoxes::Reserve(std::size_t boxes) {
    // At worst every box fills a block of its own.
    boxes_.reserve(boxes);
    layers_.reserve(boxes);
    slots_.reserve(boxes);
    strayed_.reserve(boxes);
    found_.reserve((boxes + 63) / 64);
    members_.reserve(boxes);
    homes_.reserve(boxes);
    steps_.reserve((boxes + kStep - 1) / kStep);
    // Blocks for boxes twice as spread out as they would pack, made now: opened in the middle of a run they
    // would take fresh memory, and a head start opens hundreds.
    const std::size_t spare = 2 * ((boxes + kBlock - 1) / kBlock);
    if (members_.size() < spare) AddFreeBlocks(spare - members_.size());
    // Twice the boxes keeps the table from growing even if each box has its own cube: 100 boxes
    // get 256 places.
    if (cells_.size() < boxes * 2) RehashCells(std::bit_ceil(std::max<std::size_t>(64, boxes * 2)));
}

void CullingBoxes::SetLayerBit(std::size_t index, std::uint32_t layerBit) {
    const std::uint32_t slot = slots_[index] & ~kStrayed;
    layers_[index] = layerBit;
    members_[slot / kBlock].layers[slot % kBlock] = layerBit;
    // The old layer stays in the block's summary until the block is tightened: that may cost
    // needless tests but hides no box.
    steps_[slot / kBlock / kStep].layers[slot / kBlock % kStep] |= layerBit;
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

// A block's box does not shrink when a member leaves, so it is rebuilt here from the members it
// has now, starting from the box of the first.
void CullingBoxes::Tighten(std::size_t block) {
    const Home& home = homes_[block];
    if (home.count == 0) return;  // free
    const Members& members = members_[block];
    Restart(block, boxes_[members.boxes[0]]);
    for (std::uint32_t lane = 0; lane < home.count; ++lane)
        Grow(static_cast<std::uint32_t>(block * kBlock + lane), boxes_[members.boxes[lane]]);
}

void CullingBoxes::TightenSome() {
    for (std::size_t refiled = 0; refiled < kRefiledPerCall && !strayed_.empty();) {
        const std::uint32_t index = strayed_.back();
        strayed_.pop_back();
        // Entries can be out of date: the box is gone, another has its index, or a second entry
        // already dealt with it. The flag in slots_ decides, and skipped entries do not count
        // towards the limit.
        if (index >= slots_.size() || !(slots_[index] & kStrayed)) continue;
        slots_[index] &= ~kStrayed;
        // Back home since, or not.
        if (AtHome(homes_[slots_[index] / kBlock], boxes_[index].center)) continue;
        Refile(index);
        ++refiled;
    }
    // Read after the refiling, which can open and free blocks. The tightening goes on where the
    // last call stopped, so that over several calls the blocks take turns.
    const std::size_t blocks = usedBlocks_;
    for (std::size_t k = 0; k < kTightenedPerCall && blocks > 0; ++k) {
        if (nextTightened_ >= blocks) nextTightened_ = 0;
        Tighten(nextTightened_);
        ++nextTightened_;
    }
}

void CullingBoxes::Sweep(const Frustum& planes, std::uint32_t mask, std::vector<std::uint32_t>& out) {
    const std::size_t blocks = usedBlocks_;
    std::uint64_t* found = found_.data();
    for (std::size_t s = 0; s * kStep < blocks; ++s) {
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
            const std::size_t count = homes_[b].count;
            if (across[lane] == 0) {
                for (std::size_t i = 0; i < count; ++i) {
                    const std::uint32_t index = block.boxes[i];
                    found[index / 64] |= std::uint64_t{(block.layers[i] & mask) != 0} << (index % 64);
                }
                continue;
            }
            std::array<const CullPlane*, 6> crossed;
            std::size_t crossedCount = 0;
            for (std::size_t p = 0; p < planes.size(); ++p)
                if (across[lane] & (1 << p)) crossed[crossedCount++] = &planes[p];
            MarkMembersInside(crossed.data(), crossedCount, block, mask, count, found);
        }
    }
    // Read out by index, clearing the marks for the next sweep.
    const std::size_t words = (boxes_.size() + 63) / 64;
    std::size_t hits = 0;
    // Counted first, so that `out` is resized once. Results go behind what it already holds, in
    // rising index order whatever block they came from.
    for (std::size_t w = 0; w < words; ++w) hits += static_cast<std::size_t>(std::popcount(found[w]));
    std::size_t at = out.size();
    out.resize(at + hits);
    for (std::size_t w = 0; w < words; ++w) {
        // Each round drops the lowest set bit: 0b1010 in word 1 gives 65, then 67.
        for (std::uint64_t bits = found[w]; bits; bits &= bits - 1)
            out[at++] = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        found[w] = 0;
    }
}

}  // namespace engine
