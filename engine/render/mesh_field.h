#pragma once
// Designer-field kind for meshes. Include this beside the ENGINE_FIELDS of a type that names meshes.
//
//   std::shared_ptr<Mesh>   a built-in shape (box, plane, quad, cylinder, sphere, capsule), or a mesh's
//                           resource path ("Meshes/Letters/A"); null or "" for none. The file holds
//                           {vertices: [[x, y, z], ...], normals: [[x, y, z], ...], uv: [[u, v], ...],
//                            triangles: [i, ...]}: one normal and one uv per vertex, three indices per
//                           triangle. One shared mesh per file.
#include <cstddef>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace engine {

// More vertices than 16-bit indices reach is refused, so a mesh file draws on every device.
inline constexpr std::size_t kMaxMeshFileVertices = 65535;

template <>
struct FieldReader<std::shared_ptr<Mesh>> {
    static bool Read(const FieldNode& node, std::shared_ptr<Mesh>& out, FieldContext& context);
};

// Forgets the loaded mesh files (tests, and after the files change).
void ClearMeshCache();

}  // namespace engine
