/*
 * Holds geometry and keeps two stamps beside it: version_ rises with each accepted change of
 * vertex or index data, so a GPU copy can be told stale, and boundsStamp_ takes the next
 * process-wide count whenever the box is set. Vertices go in before triangles, whose indices are
 * checked against them.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {
std::uint64_t gBoundsChanges = 0;
}  // namespace

std::uint64_t Mesh::boundsChanges() {
    return gBoundsChanges;
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    // version_ stays as it is, since no vertex data changed.
    boundsStamp_ = ++gBoundsChanges;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    const auto count = static_cast<std::uint32_t>(vertices_.size());
    // With 4 vertices, indices 0 to 3 pass; a refused list leaves the old triangles and version in
    // place.
    if (triangles.size() % 3 != 0 ||
        std::any_of(triangles.begin(), triangles.end(), [count](std::uint32_t i) { return i >= count; })) {
        Log::Error("Mesh " + name_ + ": triangle list does not fit the " + std::to_string(count) +
                   " vertices");
        return;
    }
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    boundsStamp_ = ++gBoundsChanges;
    ++version_;
}

void Mesh::RecalculateBounds() {
    boundsStamp_ = ++gBoundsChanges;
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin from stretching the box.
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
