/*
 * Forwards the static physics calls of game code to the PhysicsSystem of whichever world is
 * current at the moment of the call. Nothing is cached here, so a change of world takes effect at
 * the next call. Without a world an error is logged and the call yields its empty answer: false,
 * an empty list or no change.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

// Null for a hit that was not filled in. The hit holds a plain pointer and does not keep its
// collider alive.
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

namespace {
PhysicsSystem* Current() {
    World* world = World::Current();
    if (!world) {
        Log::Error("Physics used while no world exists");
        return nullptr;
    }
    return &world->GetSystem<PhysicsSystem>();
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    PhysicsSystem* physics = Current();
    // On a miss `hit` keeps its previous contents, so read it only after true.
    return physics && physics->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsSystem* physics = Current();
    return physics ? physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
                   : std::vector<RaycastHit>{};
}

void Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         int layerMask, QueryTriggers triggers, std::vector<RaycastHit>& hits) {
    // Cleared before the lookup, so that without a world the caller does not see hits of an
    // earlier cast.
    hits.clear();
    if (PhysicsSystem* physics = Current())
        physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsSystem* physics = Current();
    return physics ? physics->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckCapsule(const glm::vec3& start, const glm::vec3& end, float radius, int layerMask,
                           QueryTriggers triggers) {
    PhysicsSystem* physics = Current();
    return physics && physics->CheckCapsule(start, end, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The marks live in the current world's system; another world's system starts with no pair
    // ignored.
    if (PhysicsSystem* physics = Current()) physics->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* physics = Current();
    // False also when no world exists.
    return physics && physics->GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
