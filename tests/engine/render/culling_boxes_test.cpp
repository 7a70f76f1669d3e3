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

TEST(CullingBoxesTest, TheSweepFindsWhatATestOfEveryBoxFinds) {
    RandomGenerator random(5);
    CullingBoxes boxes;
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 0.75f, 0.3f, 600.0f);
    const std::uint32_t masks[] = {~0u, 1u << 5, (1u << 12) | 1u, ~(1u << 3), 0u};
    float cameraZ = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        cameraZ += 4.0f;
        // Boxes come and go by chunks, as the track lays and parks them, and one by one.
        const int changes = random.Range(0, 12);
        for (int c = 0; c < changes; ++c) {
            const int what = boxes.size() < 40 ? 0 : random.Range(0, 8);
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
            } else {
                Bounds turned = boxes.box(index);  // spinning in place
                turned.extents = {turned.extents.z, turned.extents.y, turned.extents.x};
                boxes.Set(index, turned);
            }
        }
        boxes.TightenSome();
        const glm::vec3 eye(random.Range(-10.0f, 10.0f), random.Range(5.0f, 30.0f), cameraZ);
        const glm::vec3 ahead(random.Range(-20.0f, 20.0f), random.Range(-20.0f, 10.0f), 100.0f);
        const Frustum planes = FrustumPlanes(projection * glm::lookAt(eye, eye + ahead, glm::vec3(0, 1, 0)));
        for (std::uint32_t mask : masks) {
            // Found boxes go after what the list already holds.
            std::vector<std::uint32_t> swept = {7u};
            boxes.Sweep(planes, mask, swept);
            std::vector<std::uint32_t> expected = EveryBoxInView(boxes, planes, mask);
            expected.insert(expected.begin(), 7u);
            ASSERT_EQ(swept, expected) << "frame " << frame << " mask " << mask;
        }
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
