#include "engine/render/mesh_renderer.h"

#include <typeinfo>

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
    if (filter_) return filter_.get();
    filter_.Reset();
    // As GetComponent<MeshFilter>, told by exact type (the class is final): a dynamic cast of each
    // component before it walked that one's bases, comparing type names, for each renderer switched on.
    for (const auto& component : gameObject()->components())
        if (typeid(*component) == typeid(MeshFilter) && !component->destroyed()) {
            filter_.Reset(static_cast<MeshFilter*>(component.get()));
            break;
        }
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
