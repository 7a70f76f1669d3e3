#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class Mesh;

// Final: its renderer finds it by its exact type.
class MeshFilter final : public Component {
  public:
    // A copy shares the mesh and makes its own when asked for mesh().
    MeshFilter& operator=(const MeshFilter& other);
    static constexpr bool kCopiesDesignerState = true;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of the mesh, made on first access (null when there is no mesh).
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

  private:
    void MeshChanged();

    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace engine
