#pragma once
// Scene queries and the layer collision matrix of the current world, as game code calls them.
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/layers.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;

    Transform* transform() const;
    GameObject* gameObject() const;
};

// Whether a query sees trigger colliders; by default it does.
enum class QueryTriggers { Collide, Ignore };

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = LayerMask::kEverything;

    // Closest collider along the ray. A collider that contains the origin is not hit, so a ray cast from
    // inside one's own volume sees past it.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // The same into `hits` (cleared first), for a caller that keeps the list between casts.
    static void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, QueryTriggers triggers, std::vector<RaycastHit>& hits);
    // Colliders overlapping the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // Whether any collider overlaps the capsule from `start` to `end`.
    static bool CheckCapsule(const glm::vec3& start, const glm::vec3& end, float radius,
                             int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // The layer collision matrix: controllers and triggers ignore pairs of layers marked here.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
