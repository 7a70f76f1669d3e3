/*
 * Turns a designer field's text into a shared mesh: a built-in shape name gives a primitive mesh,
 * and other non-empty text is resolved to a YAML resource, parsed, checked and cached. The cache
 * is keyed by resolved file path and guarded by a mutex, which is released while a file is read
 * and parsed. Two readers may therefore load the same file at once, and the first to insert
 * decides which mesh both get. Problems are reported through the FieldContext, and a failed read
 * leaves the caller's pointer as it was.
 */
#include "engine/render/mesh_field.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singletons.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/scene/data_node.h"

namespace engine {
namespace {

// The mutex guards both other members. The map holds strong references, so a loaded mesh stays
// alive with no user until ClearMeshCache. A resetHook of 0 means the clearing function has not
// been registered yet.
struct MeshCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    int resetHook = 0;
};

// Built on first use, so it does not depend on the order in which static objects of other source
// files are initialised.
MeshCache& Cache() {
    static MeshCache cache;
    return cache;
}

// Names are compared exactly, case included, and before resources are looked up, so a mesh file
// cannot be reached by a bare name in this table.
constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kPrimitiveNames = {{
    {"box", PrimitiveType::Cube},
    {"plane", PrimitiveType::Plane},
    {"quad", PrimitiveType::Quad},
    {"cylinder", PrimitiveType::Cylinder},
    {"sphere", PrimitiveType::Sphere},
    {"capsule", PrimitiveType::Capsule},
}};

std::string Shown(const FieldNode& node) {
    if (node.IsNull()) return "null";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    return "'" + std::string(node.text()) + "'";
}

// Reads the required list `member` of `root`; false after reporting.
template <class Item>
bool ReadList(const FieldNode& root, std::string_view member, std::vector<Item>& out, FieldContext& context) {
    // Stays in place while the items are read too, so their problems are reported under this
    // member as well.
    FieldContext::Scope scope(context, member);
    const FieldNode list = root.Get(member);
    // An absent member and one written as null are treated alike.
    if (!list || list.IsNull()) return context.Fail("missing");
    return FieldReader<std::vector<Item>>::Read(list, out, context);
}

// Reports a list whose length is not one item per vertex.
bool CheckPerVertex(std::string_view member, std::size_t count, std::size_t vertices, FieldContext& context) {
    // With 4 vertices and 3 normals this reports "3 items for 4 vertices" under the member's name.
    if (count == vertices) return true;
    FieldContext::Scope scope(context, member);
    return context.Fail(std::to_string(count) + " items for " + std::to_string(vertices) + " vertices");
}

bool CheckTriangles(const std::vector<std::uint32_t>& triangles, std::size_t vertices,
                    FieldContext& context) {
    FieldContext::Scope scope(context, "triangles");
    // 7 indices leave a remainder of 1 and are refused; 6 make two triangles.
    if (triangles.size() % 3 != 0)
        return context.Fail(std::to_string(triangles.size()) + " indices are not whole triangles");
    // With 4 vertices the highest valid index is 3. Only the first bad index is reported, so a
    // wrong file does not give one message per index.
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] >= vertices) {
            FieldContext::Scope item(context, i);
            return context.Fail("index " + std::to_string(triangles[i]) + " is past the " +
                                std::to_string(vertices) + " vertices");
        }
    return true;
}

// The mesh described by the data in `root`; null after reporting each problem.
std::shared_ptr<Mesh> ParseMesh(const FieldNode& root, std::string name, FieldContext& context) {
    if (!root.IsMap()) {
        context.Fail("expected a map of vertices, normals, uv and triangles, not " + Shown(root));
        return nullptr;
    }
    // A failure here does not return yet: reading goes on so that one attempt reports as many
    // problems as possible.
    bool ok = OnlyKnown(root, {"vertices", "normals", "uv", "triangles"}, context);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    // Each result gets its own variable because chaining the calls with && would skip the lists
    // after the first failure. The flags also tell the checks below which lists can be compared.
    const bool haveVertices = ReadList(root, "vertices", vertices, context);
    const bool haveNormals = ReadList(root, "normals", normals, context);
    const bool haveUV = ReadList(root, "uv", uv, context);
    const bool haveTriangles = ReadList(root, "triangles", triangles, context);
    ok = ok && haveVertices && haveNormals && haveUV && haveTriangles;
    // 65535 vertices pass and 65536 are refused. The per-vertex and index checks are skipped for
    // an oversized file.
    if (haveVertices && vertices.size() > kMaxMeshFileVertices) {
        FieldContext::Scope scope(context, "vertices");
        ok = context.Fail(std::to_string(vertices.size()) + " vertices, more than " +
                          std::to_string(kMaxMeshFileVertices));
    } else if (haveVertices) {
        // The check stands to the left of && so that it runs, and reports, even when ok is already
        // false. A list that could not be read is left out, as its length would only add a
        // misleading second message.
        if (haveNormals) ok = CheckPerVertex("normals", normals.size(), vertices.size(), context) && ok;
        if (haveUV) ok = CheckPerVertex("uv", uv.size(), vertices.size(), context) && ok;
        if (haveTriangles) ok = CheckTriangles(triangles, vertices.size(), context) && ok;
    }
    // The mesh is built only after every check has passed, so a partly valid one never reaches the
    // cache.
    if (!ok) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

bool FieldReader<std::shared_ptr<Mesh>>::Read(const FieldNode& node, std::shared_ptr<Mesh>& out,
                                              FieldContext& context) {
    // An empty field is a valid choice of no mesh: it clears any earlier value and succeeds.
    if (node.IsNull() || (node.IsScalar() && node.text().empty())) {
        out.reset();
        return true;
    }
    if (!node.IsScalar())
        return context.Fail("expected a built-in shape or a mesh's resource path, not " + Shown(node));
    for (const auto& [name, type] : kPrimitiveNames)
        if (node.text() == name) {
            out = PrimitiveMesh(type);
            return true;
        }
    const std::string path(node.text());
    const auto file = Resources::ResolvePath(path, {".yaml"});
    if (!file)
        return context.Fail("expected box, plane, quad, cylinder, sphere, capsule or a mesh file, not '" +
                            path + "'");

    MeshCache& cache = Cache();
    // The resolved path is the key, so different field texts that resolve to the same path share
    // one entry.
    const std::string key = file->string();
    {
        // Held for the lookup only; keeping it through the load below would make readers of other
        // meshes wait for this file.
        std::lock_guard lock(cache.mutex);
        if (!cache.resetHook) cache.resetHook = Singletons::Register(ClearMeshCache);
        auto found = cache.meshes.find(key);
        if (found != cache.meshes.end()) {
            out = found->second;
            return true;
        }
    }
    std::string error;
    const auto text = Files::ReadAllBytes(*file, &error);
    if (!text) return context.Fail("mesh '" + path + "': " + error);
    std::optional<detail::DataNode> data = detail::ParseYaml(*text, error);
    if (!data) return context.Fail("mesh '" + path + "': " + error);
    // The problems inside the file are reported under this field, then the file is named.
    std::shared_ptr<Mesh> mesh = ParseMesh(FieldNode(&*data), file->stem().string(), context);
    // Nothing is cached on failure, so the next Read of this path tries the file again.
    if (!mesh) return context.Fail("bad mesh '" + path + "'");
    {
        std::lock_guard lock(cache.mutex);
        // Another reader may have loaded it meanwhile: keep one shared mesh per file.
        out = cache.meshes.emplace(key, std::move(mesh)).first->second;
    }
    return true;
}

// Only the cache's references are dropped: a mesh still held elsewhere lives on, and a later Read
// of its file loads a separate new one. It takes the cache mutex, which is not recursive, so it
// must not be called while that is held.
void ClearMeshCache() {
    MeshCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.meshes.clear();
}

}  // namespace engine
