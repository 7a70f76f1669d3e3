// Built-in shapes. Every triangle is wound so that it faces away from the shape's inside.
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/singletons.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Gathers one mesh's vertices and triangles. The three vertex arrays grow together, so one index
// fits all of them, and a shape may add parts one after another, as Cylinder does with its side
// and two caps.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // Clockwise seen from the side the normals point to.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Only the sign of the dot product below counts, so the sum of the normals needs no
        // scaling.
        const glm::vec3 n = normals[a] + normals[b] + normals[c];
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product must end up against the normals, whichever order the caller used. A
        // cube's +x face lists its corners so that the cross product is (1, 0, 0); the dot product
        // is 3, so b and c change places. A triangle without area gives 0 and is added as it came.
        if (glm::dot(face, n) > 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must follow each other round the outline, in either direction: the cut runs from
    // a to c, and Triangle turns each half by itself.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

std::shared_ptr<Mesh> Cube() {
    Builder b;
    // Four vertices per face, 24 in all: corners shared between faces could not keep a flat normal
    // and a full texture square for each.
    const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                              glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, so the corners go round it.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // Both inputs are perpendicular unit vectors, so v has length 1 too: for +x, u is (0, 1,
        // 0) and v is (0, 0, 1).
        glm::vec3 v = glm::cross(n, u);
        glm::vec3 c = n * 0.5f;
        std::uint32_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
        std::uint32_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
        std::uint32_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
        std::uint32_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> Plane() {
    Builder b;
    constexpr int kCells = 10;
    // Ten cells need eleven vertices a side, 121 in all.
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            float fx = static_cast<float>(x) / kCells, fz = static_cast<float>(z) / kCells;
            b.Vertex({fx * 10 - 5, 0, fz * 10 - 5}, {0, 1, 0}, {fx, fz});
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // A row holds 11 vertices: the cell at x = 2, z = 1 starts at 13 and goes round
            // through 14, 25 and 24.
            auto i = static_cast<std::uint32_t>(z * (kCells + 1) + x);
            b.Quad(i, i + 1, i + kCells + 2, i + kCells + 1);
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> QuadMesh() {
    Builder b;
    const glm::vec3 n(0, 0, -1);
    std::uint32_t i0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    std::uint32_t i1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    std::uint32_t i2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    std::uint32_t i3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
    return b.Build("Quad");
}

// A surface of revolution around y: rings from the bottom to the top, each with a radius and height.
struct Ring {
    float y;
    float radius;
    glm::vec2 normal;  // (outwards, up) in the ring's plane
    // Texture coordinate along the profile; the one around the axis comes from the segment.
    float v;
};

// Joins each ring to the next in the list, so neighbours in the list must be neighbours on the
// surface.
void Revolve(Builder& b, const std::vector<Ring>& rings, int segments) {
    const auto first = static_cast<std::uint32_t>(b.positions.size());
    // A ring's last vertex lies where its first does, but with u = 1 instead of 0. With a shared
    // one, the last segment would run back through the whole texture.
    for (const Ring& ring : rings)
        for (int s = 0; s <= segments; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / segments;
            glm::vec3 dir(std::cos(a), 0, std::sin(a));
            glm::vec3 n = glm::normalize(dir * ring.normal.x + glm::vec3(0, ring.normal.y, 0));
            b.Vertex(dir * ring.radius + glm::vec3(0, ring.y, 0), n,
                     {static_cast<float>(s) / segments, ring.v});
        }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    // Written as r + 1 because size() - 1 would wrap round for an empty list.
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments the stride is 25: counted from `first`, ring 2, segment 3 is vertex
            // 53 and the one above it 78.
            std::uint32_t i = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            // Rings of radius zero (the poles) make one triangle of each quad degenerate; skip those.
            if (rings[r].radius == 0)
                b.Triangle(i, i + stride, i + stride + 1);
            else if (rings[r + 1].radius == 0)
                b.Triangle(i, i + stride, i + 1);
            else
                b.Quad(i, i + 1, i + stride + 1, i + stride);
        }
}

// The rim has vertices of its own, since the side's normals point outwards and the cap's along y.
// The same loop serves both ends: Triangle winds by the normal.
void Cap(Builder& b, float y, float radius, bool up, int segments) {
    glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    std::uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / segments;
        b.Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
                 {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s)
        b.Triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s) + 1);
}

// Rings of a half sphere of `radius` centred at height `centreY`, from its equator towards a pole.
void HemisphereRings(std::vector<Ring>& rings, float centreY, float radius, bool top, int steps, float v0,
                     float v1) {
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float lat = t * glm::half_pi<float>() * (top ? 1.0f : -1.0f);
        float r = std::cos(lat) * radius;
        // The cosine of a float quarter turn is tiny but not zero, and Revolve knows a pole only
        // by a radius of exactly 0.
        if (i == steps) r = 0;
        rings.push_back(
            {centreY + std::sin(lat) * radius, r, {std::cos(lat), std::sin(lat)}, v0 + (v1 - v0) * t});
    }
}

std::shared_ptr<Mesh> Sphere() {
    Builder b;
    std::vector<Ring> rings;
    constexpr int kRings = 16;
    for (int i = 0; i <= kRings; ++i) {
        // From -90 to 90 degrees: i = 4 gives -45, a height of about -0.354 and a radius of 0.354.
        float lat = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / kRings;
        float r = (i == 0 || i == kRings) ? 0.0f : std::cos(lat) * 0.5f;
        rings.push_back(
            {std::sin(lat) * 0.5f, r, {std::cos(lat), std::sin(lat)}, static_cast<float>(i) / kRings});
    }
    Revolve(b, rings, 24);
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Cylinder() {
    Builder b;
    Revolve(b, {{-1, 0.5f, {1, 0}, 0}, {1, 0.5f, {1, 0}, 1}}, 24);
    Cap(b, 1, 0.5f, true, 24);
    Cap(b, -1, 0.5f, false, 24);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Capsule() {
    Builder b;
    std::vector<Ring> bottom, top;
    HemisphereRings(bottom, -0.5f, 0.5f, false, 8, 0.25f, 0.0f);
    // HemisphereRings starts at the equator. Unreversed, the bottom pole would be joined to the
    // top half's equator.
    std::vector<Ring> rings(bottom.rbegin(), bottom.rend());  // pole first
    HemisphereRings(top, 0.5f, 0.5f, true, 8, 0.75f, 1.0f);
    // The two equators, at -0.5 and 0.5, are now neighbours, and the band between them is the
    // straight side, with v from 0.25 to 0.75.
    rings.insert(rings.end(), top.begin(), top.end());
    Revolve(b, rings, 24);
    return b.Build("Capsule");
}

}  // namespace

// Builds a new mesh on each call, so the caller may change it without touching the shared ones.
std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return QuadMesh();
    }
    // Reached only by a value that is none of the enumerators.
    return Cube();
}

// Builds a shape when first asked for and then hands out the same mesh, so a change to it shows
// for every holder.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    // Registered once, on the first call. The hook drops only the references kept here: meshes
    // held elsewhere live on, and the next request builds a new one.
    static const int resetHook = Singletons::Register([] {
        for (auto& mesh : shared) mesh.reset();
    });
    (void)resetHook;
    // The enumerator's number is the slot, so it must be below the array's size of 6.
    auto& slot = shared[static_cast<std::size_t>(type)];
    if (!slot) slot = CreatePrimitiveMesh(type);
    return slot;
}

}  // namespace engine
