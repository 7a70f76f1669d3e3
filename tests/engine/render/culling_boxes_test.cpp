// The culling sweep against a test of every box, through a long churn of boxes added, removed, moved far
// and near and switched between layers, as the render system's renderers are. Blocks pass over boxes;
// they must never pass over one in view.
#include "engine/render/culling_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/util/random.h"

namespace engine {
namespace {

// Inside every plane, faces touching counting as inside.
bool InView(const Frustum& planes, const Bounds& box) {
    for (const CullPlane& p : planes)
        if (glm::dot(p.normal, box.center) + p.d + glm::dot(p.absNormal, box.extents) < 0) return false;
    return true;
}

std::vector<std::uint32_t> EveryBoxInView(const CullingBoxes& boxes, const Frustum& planes,
                                          std::uint32_t mask) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if ((boxes.layerBit(i) & mask) && InView(planes, boxes.box(i)))
            out.push_back(static_cast<std::uint32_t>(i));
    return out;
}

// Where a chunk of boxes stands: on the track ahead of or behind the camera, parked far below it, or
// anywhere near.
glm::vec3 RandomPlace(RandomGenerator& random, float cameraZ) {
    switch (random.Range(0, 3)) {
        case 0:
            return {0.0f, 0.0f, cameraZ + random.Range(-300.0f, 900.0f)};
        case 1:
            return {0.0f, -1000.0f, random.Range(-2000.0f, 12000.0f)};
        default:
            return {random.Range(-300.0f, 300.0f), random.Range(-300.0f, 300.0f),
                    cameraZ + random.Range(-50.0f, 400.0f)};
    }
}

Bounds RandomBox(RandomGenerator& random, const glm::vec3& place) {
    Bounds box;
    box.center =
        place + glm::vec3(random.Range(-30.0f, 30.0f), random.Range(-2.0f, 40.0f), random.Range(0.0f, 60.0f));
    box.extents = {random.Range(0.0f, 20.0f), random.Range(0.0f, 5.0f), random.Range(0.0f, 30.0f)};
    return box;
}

std::uint32_t RandomLayerBit(RandomGenerator& random) {
    const int layer = random.Range(0, 34);  // 32 and 33: no layer a mask names
    return layer < 32 ? std::uint32_t{1} << layer : 0;
}

// With room made beforehand or not: blocks made ahead are opened lowest first, and the sweep reads up to
// the highest in use.
class CullingChurnTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CullingChurnTest, TheSweepFindsWhatATestOfEveryBoxFinds) {
    RandomGenerator random(5);
    CullingBoxes boxes;
    boxes.Reserve(GetParam());
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 0.75f, 0.3f, 600.0f);
    const std::uint32_t masks[] = {~0u, 1u << 5, (1u << 12) | 1u, ~(1u << 3), 0u};
    float cameraZ = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        cameraZ += 4.0f;
        // Boxes come and go by chunks, as the track lays and parks them, and one by one.
        const int changes = random.Range(0, 12);
        for (int c = 0; c < changes; ++c) {
            const int what = boxes.size() < 40 ? 0 : random.Range(0, 9);
            const auto count = static_cast<int>(boxes.size());
            const std::size_t index = count ? static_cast<std::size_t>(random.Range(0, count)) : 0;
            if (what == 0) {
                const glm::vec3 place = RandomPlace(random, cameraZ);
                const std::uint32_t bit = RandomLayerBit(random);
                for (int k = random.Range(1, 24); k > 0; --k) boxes.Add(RandomBox(random, place), bit);
            } else if (what <= 2) {
                boxes.Remove(index);
            } else if (what == 3) {
                boxes.SetLayerBit(index, RandomLayerBit(random));
            } else if (what <= 5) {
                // A run of boxes laid somewhere else, or parked.
                const glm::vec3 place = RandomPlace(random, cameraZ);
                const std::size_t end =
                    std::min(boxes.size(), index + static_cast<std::size_t>(random.Range(1, 40)));
                for (std::size_t i = index; i < end; ++i) boxes.Set(i, RandomBox(random, place));
            } else if (what == 6) {
                Bounds turned = boxes.box(index);  // spinning in place
                turned.extents = {turned.extents.z, turned.extents.y, turned.extents.x};
                boxes.Set(index, turned);
            } else {
                // Running on, back and forth over the faces of the cubes that group boxes.
                Bounds moved = boxes.box(index);
                moved.center += glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                          random.Range(-1.0f, 1.0f)) *
                                CullingBoxes::kCell * 0.4f;
                boxes.Set(index, moved);
            }
        }
        const glm::vec3 eye(random.Range(-10.0f, 10.0f), random.Range(5.0f, 30.0f), cameraZ);
        const glm::vec3 ahead(random.Range(-20.0f, 20.0f), random.Range(-20.0f, 10.0f), 100.0f);
        const Frustum planes = FrustumPlanes(projection * glm::lookAt(eye, eye + ahead, glm::vec3(0, 1, 0)));
        // Boxes moved this frame are found before their blocks are tightened, and after.
        for (int tightened = 0; tightened < 2; ++tightened) {
            if (tightened) boxes.TightenSome();
            for (std::uint32_t mask : masks) {
                // Found boxes go after what the list already holds.
                std::vector<std::uint32_t> swept = {7u};
                boxes.Sweep(planes, mask, swept);
                std::vector<std::uint32_t> expected = EveryBoxInView(boxes, planes, mask);
                expected.insert(expected.begin(), 7u);
                ASSERT_EQ(swept, expected)
                    << "frame " << frame << " mask " << mask << " tightened " << tightened;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CullingBoxesTest, CullingChurnTest,
                         ::testing::Values(std::size_t{0}, std::size_t{400}));

class CullingBoxesFixture : public ::testing::Test {
  protected:
    static Bounds BoxAt(const glm::vec3& center) {
        Bounds box;
        box.center = center;
        box.extents = {1, 1, 1};
        return box;
    }
    // Looking down +z from the origin, 500 deep.
    const Frustum planes = FrustumPlanes(glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 500.0f) *
                                         glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)));
    std::vector<std::uint32_t> Swept(std::uint32_t mask = ~0u) {
        std::vector<std::uint32_t> out;
        boxes.Sweep(planes, mask, out);
        EXPECT_EQ(out, EveryBoxInView(boxes, planes, mask));
        return out;
    }
    CullingBoxes boxes;
};

// Boxes are grouped by where they lie: one that moves between a parked place and the view is found where
// it is now, in the same sweep, and the others keep being found by index in order.
TEST_F(CullingBoxesFixture, ABoxIsFoundWhereItWasLastSet) {
    struct Case {
        const char* what;
        glm::vec3 from, to;
        bool seen;
    };
    const Case cases[] = {
        {"parked to the view", {0, -1000, 50}, {0, 0, 50}, true},
        {"the view to parked", {0, 0, 50}, {0, -1000, 50}, false},
        {"behind to ahead", {0, 0, -400}, {2, 1, 300}, true},
        {"ahead to far past the view", {0, 0, 300}, {0, 0, 9000}, false},
        {"across a cube's face, a step at a time",
         {0, 0, CullingBoxes::kCell - 1},
         {0, 0, CullingBoxes::kCell + 1},
         true},
        {"far out of any cube to the view", {0, 3e30f, -3e30f}, {0, 0, 20}, true},
        {"the view to far out", {0, 0, 20}, {-3e30f, 0, 3e30f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes = CullingBoxes{};
        // Neighbours in both places, more than a block holds.
        for (std::size_t i = 0; i < 2 * CullingBoxes::kBlock; ++i) {
            boxes.Add(BoxAt(c.from + glm::vec3(float(i % 4), 0, 0)), 1);
            boxes.Add(BoxAt(c.to + glm::vec3(0, float(i % 4), 0)), 1);
        }
        const std::size_t mover = CullingBoxes::kBlock + 3;
        boxes.Add(BoxAt(c.from), 1);
        Swept();
        const std::size_t index = boxes.size() - 1;
        // Small moves about the old place first, as a spinning pickup makes.
        for (int step = 0; step < 3; ++step)
            boxes.Set(index, BoxAt(c.from + glm::vec3(0, 0, 0.5f * float(step))));
        boxes.Set(index, BoxAt(c.to));
        const std::vector<std::uint32_t> found = Swept();
        EXPECT_EQ(std::count(found.begin(), found.end(), index), c.seen ? 1 : 0);
        // Taken out and put back, as a renderer switched off and on again.
        boxes.Remove(mover);
        EXPECT_EQ(boxes.box(mover).center, c.to) << "the last box takes the place";
        boxes.Add(BoxAt(c.to), 1);
        Swept();
        boxes.Set(mover, BoxAt(c.from));
        Swept();
        boxes.TightenSome();
        Swept();
    }
}

// A cube with many boxes, emptied from the middle in turn and filled again, with boxes on other layers
// beside them: each sweep finds exactly the boxes on its mask, and a box given another layer is found by
// the new one only.
TEST_F(CullingBoxesFixture, ACrowdedPlaceEmptiedAndFilledAgain) {
    for (int i = 0; i < 100; ++i) {
        boxes.Add(BoxAt({float(i % 10), float(i / 10), 40}), i % 3 ? 1u : 2u);
        boxes.Add(BoxAt({0, -1000, float(i)}), 1u);
    }
    std::size_t removed = 0;
    for (int round = 0; round < 3; ++round) {
        while (boxes.size() > 20) {
            boxes.Remove((++removed * 37) % boxes.size());
            if (boxes.size() % 9 == 0) {
                Swept(1u);
                Swept(2u);
            }
        }
        const std::size_t before = Swept(4u).size();
        for (int i = 0; i < 80; ++i) boxes.Add(BoxAt({float(i % 8), 2, 30 + float(i % 5)}), 4u);
        EXPECT_EQ(Swept(4u).size(), before + 80);
        const auto last = static_cast<std::uint32_t>(boxes.size() - 1);
        boxes.SetLayerBit(last, 8u);
        const std::vector<std::uint32_t> onEight = Swept(8u);
        EXPECT_EQ(std::count(onEight.begin(), onEight.end(), last), 1);
        EXPECT_EQ(Swept(4u).size(), before + 79);
        for (int i = 0; i < 5; ++i) boxes.TightenSome();
        Swept(1u | 8u);
    }
}

TEST(CullingBoxesTest, RemovingTheLastBoxesEmptiesIt) {
    CullingBoxes boxes;
    Bounds box;
    box.center = {0, 0, 10};
    box.extents = {1, 1, 1};
    for (std::size_t i = 0; i < CullingBoxes::kBlock + 3; ++i) boxes.Add(box, 1);
    while (boxes.size() > 0) boxes.Remove(0);
    boxes.TightenSome();
    std::vector<std::uint32_t> swept;
    boxes.Sweep(FrustumPlanes(glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f)), ~0u, swept);
    EXPECT_TRUE(swept.empty());
    boxes.Add(box, 1);
    boxes.Sweep(FrustumPlanes(glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
                              glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0))),
                ~0u, swept);
    EXPECT_EQ(swept, std::vector<std::uint32_t>{0});
}

}  // namespace
}  // namespace engine
