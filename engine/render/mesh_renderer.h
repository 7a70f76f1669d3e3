#pragma once
// Draws the mesh of the MeshFilter on its object with its materials (each material draws the mesh once).
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace engine {

class GameObject;
class MeshFilter;
class World;
enum class PrimitiveType;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer& operator=(const MeshRenderer& other);

    Bounds localBounds() const override;
    const Mesh* drawMesh() const override;

  private:
    MeshFilter* Filter() const;
    mutable Ref<MeshFilter> filter_;
};

// A new object with a MeshFilter holding the shared primitive mesh and a MeshRenderer with the default
// material; named after the shape unless a name is given.
GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name = {});

}  // namespace engine
