#include "engine/render/mesh_filter.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshFilter& MeshFilter::operator=(const MeshFilter& other) {
    Component::operator=(other);
    mesh_ = other.mesh_;
    own_ = false;
    MeshChanged();
    return *this;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
    MeshChanged();
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ && !own_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        own_ = true;
        MeshChanged();  // the same box, but the renderer must not keep the mesh it may have let go
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = true;
    MeshChanged();
}

// The renderer beside it draws this mesh from now on: its box may differ.
void MeshFilter::MeshChanged() {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->LocalBoundsChanged();
}

}  // namespace engine
