#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

MeshRenderer& MeshRenderer::operator=(const MeshRenderer& other) {
    Renderer::operator=(other);
    filter_.Reset();
    return *this;
}

MeshFilter* MeshRenderer::Filter() const {
    if (!filter_) filter_.Reset(GetComponent<MeshFilter>());
    return filter_.get();
}

const Mesh* MeshRenderer::drawMesh() const {
    MeshFilter* filter = Filter();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = drawMesh();
    return mesh ? mesh->bounds() : Bounds();
}

GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name) {
    std::shared_ptr<Mesh> mesh = PrimitiveMesh(type);
    GameObject* go = world.CreateGameObject(name.empty() ? mesh->name() : std::move(name));
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return go;
}

}  // namespace engine
