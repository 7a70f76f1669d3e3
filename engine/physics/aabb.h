/*
 * Holds a box as two opposite corners; the tests assume min is at or below max on each axis and do
 * not check it.
 */
#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include <glm/vec3.hpp>

namespace engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    // Bounds are inclusive, so boxes sharing only a face still meet.
    bool Intersects(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    Aabb Expanded(float amount) const { return {min - glm::vec3(amount), max + glm::vec3(amount)}; }
    // Growing a default box keeps the origin inside, since that box is a point at zero, not an
    // empty one.
    void Encapsulate(const Aabb& o) {
        for (int i = 0; i < 3; ++i) {
            if (o.min[i] < min[i]) min[i] = o.min[i];
            if (o.max[i] > max[i]) max[i] = o.max[i];
        }
    }
};

}  // namespace engine
