#pragma once
// Enlarges the bounds of its object's mesh so that culling keeps a mesh whose shader displaces it beyond
// its vertices. Each mesh asset is grown once, however many objects share it.
#include <memory>
#include <set>

#include "engine/core/component.h"

namespace engine {
class Mesh;
}

class GrowMeshBounds : public engine::Behaviour {
  public:
    using MeshSet = std::set<std::weak_ptr<engine::Mesh>, std::owner_less<std::weak_ptr<engine::Mesh>>>;
    // Shared by all instances; emptied only by Singletons::ResetAll.
    static MeshSet& grownMeshes();

    void Awake() override;

    float growFactor = 5;
};
