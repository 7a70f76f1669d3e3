#pragma once
// The physics of one world: the enabled colliders in a broad phase, the layer collision matrix, scene
// queries, and the trigger contacts that each fixed step turns into enter, stay and exit events.
//
// Each fixed step finds every overlap between a collider that moves with a body and another collider where
// at least one is a trigger, and compares them with the step before. Events go out in three rounds: exits,
// then enters, then stays; within a round in a fixed order: by the body's creation, then the moving
// collider's, then the other collider's. Each event reaches every component of both objects (the moving
// side first), disabled behaviours included, as long as the object is active.
// A collider that is disabled, deactivated or moved away ends its contacts at the next step; one that is
// freed ends them at once, since it would be gone by then.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/world.h"
#include "engine/physics/aabb.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;

class PhysicsSystem final : public WorldSystem {
  public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    void OnFixedStep(World& world) override;
    void OnComponentGone(Component& component) override;

    // Every pair of layers collides until told otherwise.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, QueryTriggers triggers);
    // The same into `hits` (cleared first), so a caller that keeps the list casts without allocating.
    void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                    QueryTriggers triggers, std::vector<RaycastHit>& hits);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                         QueryTriggers triggers);
    bool CheckCapsule(const glm::vec3& start, const glm::vec3& end, float radius, int layerMask,
                      QueryTriggers triggers);

    // Solid colliders meeting `region` that `mover` collides with (layers, same body excluded), in creation
    // order.
    void CollectSolids(const Aabb& region, const Collider& mover, std::vector<const Collider*>& out);

    // Makes room in the broad phase for the colliders under each root, switched off or not, to stand apart
    // from where they are and from everything else: for branches that are moved far along the track and left
    // there, so that laying them out makes neither grid cells nor room for their entries in the middle of a
    // run; and slots for them all to be switched on besides the colliders on now.
    void ReserveGridRoom(std::span<GameObject* const> roots);
    std::size_t gridCellCapacity() const;  // grid cells in use and spare

    std::size_t colliderCount() const;  // enabled colliders on active objects
    std::size_t contactCount() const;   // trigger contacts going on

  private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void BodyChanged(Collider& collider);
    void MarkStale(Collider& collider);
    void Forget(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
