// Primitive meshes: their size, their bounds, and that every triangle faces outwards.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/world_bounds.h"
#include "engine/util/bounds.h"

namespace engine {
namespace {

// One row of expectations for a primitive: the name its mesh must carry, which also labels
// failures, and its full size along each axis.
struct Shape {
    PrimitiveType type;
    const char* name;
    glm::vec3 size;
};
// The flat shapes have no thickness along one axis, y for the plane and z for the quad. The
// cylinder and the capsule are 2 high.
const Shape kShapes[] = {
    {PrimitiveType::Cube, "Cube", {1, 1, 1}},         {PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
    {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
    {PrimitiveType::Plane, "Plane", {10, 0, 10}},     {PrimitiveType::Quad, "Quad", {1, 1, 0}},
};

TEST(PrimitiveMesh, SizesAndBoundsAsCommonEnginesMakeThem) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        auto mesh = CreatePrimitiveMesh(shape.type);
        EXPECT_EQ(mesh->name(), shape.name);
        // The tolerance leaves room for float rounding in the vertices of the round shapes.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(mesh->bounds().size()[i], shape.size[i], 1e-4f);
        EXPECT_LT(glm::length(mesh->bounds().center), 1e-4f);
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->triangles().size() % 3, 0u);
        EXPECT_GT(mesh->triangles().size(), 0u);
    }
    // These compare pointers. PrimitiveMesh hands out one common mesh per type, while
    // CreatePrimitiveMesh builds a new one that a caller can change without touching the common
    // one.
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Cube), PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_NE(CreatePrimitiveMesh(PrimitiveType::Cube), PrimitiveMesh(PrimitiveType::Cube));
}

TEST(PrimitiveMesh, FrontFacesWindClockwiseSeenFromOutside) {
    // With x right, y up and z forward, a face seen from outside winds clockwise: the plain cross product
    // of its edges points into the shape. The GL back-end culls the other side.
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        auto mesh = CreatePrimitiveMesh(shape.type);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        int wrong = 0, degenerate = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // A triangle with no area has no direction to test, so it is counted by itself and
            // left out of the facing check.
            if (glm::length(face) < 1e-9f) {
                ++degenerate;
                continue;
            }
            if (glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) >= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(degenerate, 0);
    }
}

TEST(PrimitiveMesh, NormalsAreUnitAndPointAway) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        auto mesh = CreatePrimitiveMesh(shape.type);
        for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
            EXPECT_NEAR(glm::length(mesh->normals()[i]), 1, 1e-4f);
            // Away from the centre (flat shapes: the side they face).
            glm::vec3 out = shape.type == PrimitiveType::Plane  ? glm::vec3(0, 1, 0)
                            : shape.type == PrimitiveType::Quad ? glm::vec3(0, 0, -1)
                                                                : mesh->vertices()[i];
            // A position works as the outward direction because the solid shapes are centred on
            // the origin. It would prove nothing for the flat ones: a plane vertex such as (5, 0,
            // 5) gives 0 against a normal along y, whichever way that normal points. They use a
            // fixed direction instead.
            EXPECT_GE(glm::dot(mesh->normals()[i], out), 0);
        }
    }
}

TEST(MeshData, TrianglesMustFitTheVertices) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Index 3 is one past the three vertices, and the next call gives two indices, which is not a
    // whole triangle. Each refused list logs one error and leaves the earlier triangles in place.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The bounds follow from setting the vertices, with no separate call to compute them.
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 1, 0));
}

TEST(BoundsMath, TransformedBoxesEncloseTheMovedCorners) {
    // Given as centre and full size, so the box runs from 0 to 2 in x, -2 to 2 in y and -3 to 3 in
    // z.
    Bounds box({1, 0, 0}, {2, 4, 6});
    glm::mat4 m =
        glm::translate(glm::mat4(1), {0, 10, 0}) * glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 1, 0});
    // The quarter turn about y takes the centre (1, 0, 0) to (0, 0, -1), and the translation then
    // lifts it to y = 10. The half sizes 1 and 3 of x and z change places.
    Bounds moved = TransformBounds(m, box);
    EXPECT_NEAR(moved.center.x, 0, 1e-5f);
    EXPECT_NEAR(moved.center.y, 10, 1e-5f);
    EXPECT_NEAR(moved.center.z, -1, 1e-5f);
    EXPECT_NEAR(moved.extents.x, 3, 1e-5f);
    EXPECT_NEAR(moved.extents.z, 1, 1e-5f);
    // This is the box's largest corner, so the faces count as inside.
    EXPECT_TRUE(box.Contains({2, 2, 3}));
    EXPECT_FALSE(box.Contains({2.1f, 0, 0}));
    // The other box starts at x = 2, so touching counts as intersecting. In the next check it
    // starts at 2.1 and leaves a gap.
    EXPECT_TRUE(box.Intersects(Bounds({2.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(box.Intersects(Bounds({2.6f, 0, 0}, {1, 1, 1})));
    box.Encapsulate(glm::vec3(5, 0, 0));
    EXPECT_EQ(box.max().x, 5);
}

}  // namespace
}  // namespace engine
