#include "engine/render/mesh_filter.h"

#include "engine/render/mesh.h"

namespace engine {

MeshFilter& MeshFilter::operator=(const MeshFilter& other) {
    Component::operator=(other);
    mesh_ = other.mesh_;
    own_ = false;
    return *this;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ && !own_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        own_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = true;
}

}  // namespace engine
