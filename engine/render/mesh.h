#pragma once
// Triangle meshes: positions, normals and texture coordinates per vertex, three indices per triangle.
// Front faces wind clockwise as seen from outside (the left-handed convention of the engine's axes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/gpu_resource.h"
#include "engine/util/bounds.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
  public:
    Mesh() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Setting vertices recomputes the bounds. Normals and uv may be left empty (read as zero).
    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUV(std::vector<glm::vec2> uv);
    // Indices past the vertex list are refused with an error.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Replaces the box until the vertices change (a mesh grown for culling, say).
    void SetBounds(const Bounds& bounds);
    // Counts changes of any mesh's box in this process: the render system places its renderers again only
    // when a box changed, which happens while meshes are being made, not frame by frame.
    static std::uint64_t boundsChanges();
    // boundsChanges() when this mesh's box last changed (a copy keeps the original's).
    std::uint64_t boundsStamp() const { return boundsStamp_; }

    std::uint64_t version() const { return version_; }
    GpuSlot& gpu() const { return gpu_; }

  private:
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t boundsStamp_ = 0;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

// A new mesh of the given shape, sized as common engines make them: cube 1 unit, sphere 1 across,
// cylinder and capsule 2 high and 1 across, plane 10 x 10 facing up (+y), quad 1 x 1 facing -z.
std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);
// One shared mesh per shape, made on first use.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

}  // namespace engine
