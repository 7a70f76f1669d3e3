// The narrow phase: exact overlap and separation of turned shapes, where an approximate test would lie.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/physics/geometry.h"

namespace {

using engine::geometry::Shape;

Shape MakeBox(const glm::vec3& center, const glm::vec3& half,
              const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.box.center = center;
    s.box.axes = glm::mat3_cast(engine::EulerToQuaternion(eulerDegrees));
    s.box.half = half;
    return s;
}

Shape MakeCapsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.capsule = {a, b, radius};
    return s;
}

TEST(GeometryTest, OverlapTable) {
    const Shape cube = MakeBox({0, 0, 0}, glm::vec3(0.5f));
    // Turned about y, its vertical edge points along +x.
    const Shape diamond = MakeBox({0, 0, 0}, glm::vec3(0.5f), {0, 45, 0});
    struct Case {
        const char* name;
        Shape a, b;
        bool overlaps;
    };
    std::vector<Case> cases = {
        {"turned corner toward a face, just short", cube, MakeBox({1.25f, 0, 0}, glm::vec3(0.5f), {0, 0, 45}),
         false},
        {"turned corner toward a face, just in", cube, MakeBox({1.15f, 0, 0}, glm::vec3(0.5f), {0, 0, 45}),
         true},
        // Crossed edges: only the axis across both edges separates them, no face does.
        {"crossed edges apart", diamond, MakeBox({1.45f, 0, 0}, glm::vec3(0.5f), {0, 0, 45}), false},
        {"crossed edges through each other", diamond, MakeBox({1.38f, 0, 0}, glm::vec3(0.5f), {0, 0, 45}),
         true},
        {"capsule beside, short of the face", cube, MakeCapsule({1.05f, -2, 0}, {1.05f, 2, 0}, 0.5f), false},
        {"capsule beside, into the face", cube, MakeCapsule({0.95f, -2, 0}, {0.95f, 2, 0}, 0.5f), true},
        // Within the radius on x and on y alone, but not of the edge itself.
        {"capsule along an edge, diagonal gap", cube, MakeCapsule({0.9f, 0.9f, -3}, {0.9f, 0.9f, 3}, 0.5f),
         false},
        {"capsule along an edge, touching it", cube, MakeCapsule({0.9f, 0.9f, -3}, {0.9f, 0.9f, 3}, 0.6f),
         true},
        {"capsule through the box", cube, MakeCapsule({0, -5, 0}, {0, 5, 0}, 0.1f), true},
        {"sphere short of a face", cube, MakeCapsule({1.2f, 0, 0}, {1.2f, 0, 0}, 0.45f), false},
        {"sphere toward a turned edge", diamond, MakeCapsule({1.1f, 0, 0}, {1.1f, 0, 0}, 0.45f), true},
        {"capsules crossing", MakeCapsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
         MakeCapsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
        {"capsules crossing apart", MakeCapsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
         MakeCapsule({0, 0.7f, -2}, {0, 0.7f, 2}, 0.3f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::geometry::Overlaps(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(engine::geometry::Overlaps(c.b, c.a), c.overlaps) << c.name;
    }
}

TEST(GeometryTest, CapsuleGapToATurnedBox) {
    // A box turned 45 degrees about y: its edge points at a capsule standing on the x axis.
    const Shape box = MakeBox({0, 0, 0}, glm::vec3(1), {0, 45, 0});
    const engine::geometry::Capsule capsule{{3, -1, 0}, {3, 1, 0}, 0.5f};
    auto contact = engine::geometry::CapsuleContact(capsule, box);
    EXPECT_NEAR(contact.gap, 3 - std::sqrt(2.0f) - 0.5f, 1e-4f);
    EXPECT_NEAR(contact.normal.x, 1, 1e-4f);
    EXPECT_NEAR(contact.point.x, std::sqrt(2.0f), 1e-4f);

    auto sweep = engine::geometry::SweepCapsule(capsule, {-1, 0, 0}, 5, box, 0.01f);
    ASSERT_TRUE(sweep.hit);
    EXPECT_NEAR(sweep.distance, 3 - std::sqrt(2.0f) - 0.5f - 0.01f, 2e-3f);
    auto grazing = engine::geometry::SweepCapsule(capsule, {0, 0, 1}, 5, box, 0.01f);
    EXPECT_FALSE(grazing.hit);
}

}  // namespace
